// The frame part that opens the entry of every drawn control's style library (fields 1 to 22):
// the control surface's Enabled, MousePointer and BackColor, then the frame values, in file order.
#pragma once

#include "shared/frame.h"
#include "shared/library_codec.h"

namespace vgk {

struct LibraryFrameValues {
    std::int16_t Enabled = VariantFalse;
    std::int16_t MousePointer = 0;
    std::int32_t BackColor = 0; // OLE colour
    QString BackPictureFile;
    std::int16_t BackTransparent = VariantFalse;
    std::int16_t AutoRedraw = VariantFalse;
    // Only in the entries of controls whose frame resizes its dial (ResizingFrameValuesLayout).
    std::int16_t AutoResize = VariantFalse;
    ArgbColor BackFillStartColor = 0;
    ArgbColor BackFillEndColor = 0;
    std::int32_t BackGradientMode = 0;
    ArgbColor BorderColor = 0;
    ArgbColor BorderLight = 0;
    ArgbColor BorderShadow = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t InLineStyle = 0;
    std::int32_t InLineWidth = 0;
    std::int32_t OutLineStyle = 0;
    std::int32_t OutLineWidth = 0;
    std::int32_t BorderGradientMode = 0;
    std::int32_t BorderShape = 0;
    std::int32_t BorderMode = 0;
    std::int32_t GraphicSmooth = 0;
    std::int32_t Effect = 0;
};

// No rule of the frame refers to a count.
struct LibraryNoLimits {};

// The 22 fields (78 bytes + the picture path), named by their properties, with the frame
// setters' rules: the snapshot reads them by these names (SnapshotFields); an apply stores them
// as they stand (FieldsAccepted tells whether they keep the setters' rules).
const StoredLayout<LibraryNoLimits, LibraryFrameValues>& FrameValuesLayout();
// The same with AutoResize right after AutoRedraw (23 fields, 80 bytes + the picture path).
const StoredLayout<LibraryNoLimits, LibraryFrameValues>& ResizingFrameValuesLayout();

// Applies the frame part of an entry: Enabled, MousePointer and BackColor straight to the control
// surface (no redraw, no report); AutoRedraw stored; BackPictureFile through its setter (a
// missing file shows "<path> does not exist" and keeps the old picture; a failing redraw inside
// it does not end the apply); the other values stored without setters.
void ApplyLibraryFrameValues(FrameHost& c, const LibraryFrameValues& v);
// Whether the surface takes the values ApplyLibraryFrameValues gives it straight (MousePointer
// and BackColor): the surface refuses any other, half-way through an apply.
bool LibraryFrameValuesApplicable(const LibraryFrameValues& v);

} // namespace vgk
