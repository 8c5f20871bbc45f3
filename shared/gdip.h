// The drawing engine of a control library and its pool of drawing objects.
//
// Every control instance of a thread registers with the engine (InitGDIPlus) and leaves it at its
// end (TerminateGDIPlus); the last one to leave shuts it down. Drawing code makes its pens,
// brushes and paths through the pool and never deletes them: one ReleasePooledObjects at the end
// of each drawing pass deletes them all. Both records are per thread and per control library
// (each library builds this code in privately), so nothing is locked.
#pragma once

#include "platform/draw/draw.h"
#include "platform/forms/msgbox.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vgk {

// The running engine of this thread: Token 0 means not running.
struct GdiPlusEngine {
    std::uint32_t Token = 0;
    std::int32_t Users = 0;
};

// The objects made during the current drawing pass, in creation order. Entries 0 .. count-1 are
// live; a creation the drawing layer refuses leaves a null entry that still counts. The lists keep
// their length after a release, so a pass allocates nothing once the pool has grown.
struct DrawingObjectPool {
    std::vector<std::unique_ptr<Pen>> Pens;
    std::int32_t PenCount = 0;
    std::vector<std::unique_ptr<Brush>> Brushes;
    std::int32_t BrushCount = 0;
    std::vector<std::unique_ptr<Path>> Paths;
    std::int32_t PathCount = 0;
};

// ---- Engine start-up and shut-down ----------------------------------------------------------

// Status codes of the engine start-up.
enum EngineStatus : int {
    EngineOk = 0,
    EngineGenericError = 1,
    EngineInvalidParameter = 2,
    EngineOutOfMemory = 3,
    EngineUnsupportedVersion = 17,
};

struct EngineStartupInput {
    std::uint32_t Version = 1; // only version 1 exists
    void* DebugEventCallback = nullptr;
    bool SuppressBackgroundThread = false;
    bool SuppressExternalCodecs = false;
};

// Starts one use of the engine; on success *token receives a non-zero value, unique per start.
int GdiplusStartup(std::uint32_t* token, const EngineStartupInput& input);
// Ends the use that the token stands for; an unknown token is ignored.
void GdiplusShutdown(std::uint32_t token);

// The start-up service's switch and counters, private to each library like the rest of this code
// (never exported): every following start-up fails with the status while it is set (0 restores
// normal start-ups); the number of successful start-ups so far, and of those not yet shut down
// (this library, all threads).
void SetEngineStartupFailure(int status);
int EngineStartCount();
int RunningEngineCount();

// The texts and style every control shows when the engine cannot start.
QString GdiPlusStartupErrorPrompt();
QString GdiPlusStartupErrorTitle();

// Registers a user of this thread's engine, starting the engine when it is not running. Returns 0
// on success, else the start-up status (after showing Prompt with Buttons under Title when
// ShowError is true); a failed start leaves the engine not running and Users unchanged.
std::int32_t InitGDIPlus(bool ShowError = true, const QString& Prompt = GdiPlusStartupErrorPrompt(),
                         int Buttons = vbCritical,
                         const QString& Title = GdiPlusStartupErrorTitle());
// Unregisters a user: releases the pool and, when no user is left, shuts the engine down. Does
// nothing while the engine is not running.
void TerminateGDIPlus();
// The token of this thread's running engine, 0 when it is not running.
std::uint32_t GdiPlusToken();
// For a redraw: raises the object error 101 "GDI+ engine already shut down!" (hresult
// &H80040065) when the engine is not running.
void RequireEngine();

// This thread's records, for inspection.
const GdiPlusEngine& CurrentGdiPlusEngine();
const DrawingObjectPool& CurrentDrawingObjectPool();

// ---- The pool ---------------------------------------------------------------------------------

// Deletes every pooled object (pens, then brushes, then paths, each in creation order) and sets
// the counts to 0. Every pooled pointer handed out before is invalid afterwards.
void ReleasePooledObjects();

// A new empty path with the alternate fill mode.
Path* PoolPath();
// A solid pen of the colour and the width in pixels.
Pen* PoolPen(ArgbColor color, std::int32_t width);
SolidBrush* PoolSolidBrush(ArgbColor color);
// A linear gradient from colour 1 at point 1 to colour 2 at point 2, mirrored beyond them
// (tile-flip-XY). Two equal points give no brush (nullptr).
LineBrush* PoolLineBrush(PointI p1, PointI p2, ArgbColor color1, ArgbColor color2);
// A path gradient over the path's shape; a null or empty path gives no brush (nullptr).
PathGradientBrush* PoolPathGradient(const Path* path);

} // namespace vgk
