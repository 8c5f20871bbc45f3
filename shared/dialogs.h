// CommonDialog: how a property page shows the colour, open-file, save-file and font dialogs.
// A page sets the members it needs, calls one Show operation and, when it returned 1, reads
// the result member. Members keep their values between calls, so a second dialog starts from
// the previous results. The class shows no messages: a cancelled or failed dialog returns 0 and
// changes nothing.
#pragma once

#include "platform/forms/dialog_services.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace vgk {

class StdFont;

class CommonDialog {
public:
    CommonDialog();
    ~CommonDialog();
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    // Added (Or) to the flags of every dialog.
    std::int32_t get_Flags() const { return flags_; }
    void put_Flags(std::int32_t flags) { flags_ = flags; }
    // OLE colour: initial colour of the colour dialog and of the font dialog's colour box; the
    // colour dialog's result.
    std::uint32_t get_Color() const { return color_; }
    void put_Color(std::uint32_t color) { color_ = color; }
    // The file dialogs' filter: description, NUL, pattern, NUL, ..., closed by a further NUL.
    const QString& get_Filter() const { return filter_; }
    void put_Filter(const QString& filter) { filter_ = filter; }
    const QString& get_DefaultExt() const { return defaultExt_; }
    void put_DefaultExt(const QString& ext) { defaultExt_ = ext; }
    // The path chosen in the last file dialog closed with OK.
    const QString& get_FileName() const { return fileName_; }
    void put_FileName(const QString& name) { fileName_ = name; }
    // The font dialog's font, changed in place by it. Empty reads as a new default font.
    std::shared_ptr<StdFont> get_Font();
    void putref_Font(std::shared_ptr<StdFont> font) { font_ = std::move(font); }

    // 1 when the user closed the dialog with OK, 0 when it was cancelled or failed.
    std::int32_t ShowColor();
    std::int32_t ShowOpen();
    std::int32_t ShowSave();
    std::int32_t ShowFont();

    // The font dialog's logical font made from Font at the screen's vertical dots per inch.
    LogFont FontToLogFont();
    int screenLogPixelsY() const { return logPixelsY_; }

private:
    std::int32_t showFile(bool save);
    void LogFontToFont(const FontDialogResult& result);

    std::int32_t flags_ = 1;
    std::uint32_t color_ = 0;
    QString filter_ = QStringLiteral("*.*");
    QString defaultExt_;
    QString fileName_;
    std::shared_ptr<StdFont> font_;
    int logPixelsY_ = 96;
};

} // namespace vgk
