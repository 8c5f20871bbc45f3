/*
 * Shows the colour, file and font dialogs through the Ui service. Each Show operation builds a
 * request from the stored members and passes it to the matching chooser. On OK it writes the
 * answer into a member (the colour, the file name or the font) and returns 1. A cancel, an empty
 * answer or any exception returns 0. The font is created on demand with a default face and size,
 * and FontToLogFont and LogFontToFont convert between it and the dialog's logical font.
 */
#include "shared/dialogs.h"

#include "platform/automation/stdfont.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"

namespace vgk {

namespace {
std::shared_ptr<StdFont> DefaultDialogFont() {
    return StdFont::create(QStringLiteral("Times New Roman"), 14.0);
}
} // namespace

// The screen's vertical dots per inch are read once here and reused for every font dialog.
CommonDialog::CommonDialog() : font_(DefaultDialogFont()), logPixelsY_(ScreenLogPixelsY()) {}

CommonDialog::~CommonDialog() = default;

std::shared_ptr<StdFont> CommonDialog::get_Font() {
    // An empty font, as left by putref_Font with a null pointer, is replaced here by a new default
    // font.
    if (!font_) font_ = DefaultDialogFont();
    return font_;
}

std::int32_t CommonDialog::ShowColor() {
    try {
        ColorDialogRequest request;
        request.color = color_;
        request.flags = flags_ | CC_RGBINIT | CC_SOLIDCOLOR;
        std::uint32_t chosen = 0;
        if (!Ui().chooseColor(request, &chosen)) return 0;
        // Only the low 24 bits, the RGB part, are stored as the result.
        color_ = chosen & 0x00FFFFFFu;
        return 1;
    } catch (...) {
        return 0;
    }
}

std::int32_t CommonDialog::ShowOpen() {
    return showFile(false);
}
std::int32_t CommonDialog::ShowSave() {
    return showFile(true);
}

std::int32_t CommonDialog::showFile(bool save) {
    try {
        FileDialogRequest request;
        request.save = save;
        request.title = save ? QStringLiteral("Save as") : QStringLiteral("Open File");
        request.filter = filter_;
        // The first description/pattern pair of the filter is preselected.
        request.filterIndex = 1;
        request.defaultExt = defaultExt_;
        // Save asks before overwriting an existing file; Open accepts only a file that exists.
        request.flags = save ? (flags_ | OFN_OVERWRITEPROMPT) : (flags_ | OFN_FILEMUSTEXIST);
        QString path;
        if (!Ui().chooseFile(request, &path)) return 0;
        // The path ends at its first NUL.
        const qsizetype nul = path.indexOf(QChar(u'\0'));
        if (nul >= 0) path.truncate(nul);
        // An empty path counts as a cancel and leaves FileName as it was.
        if (path.isEmpty()) return 0;
        fileName_ = path;
        return 1;
    } catch (...) {
        return 0;
    }
}

LogFont CommonDialog::FontToLogFont() {
    const std::shared_ptr<StdFont> font = get_Font();
    LogFont lf;
    // A cell height (positive), so the dialog preselects a size a little below Size.
    lf.height = RoundToLong(font->get_Size() * logPixelsY_ / 72.0);
    // 767 rather than 700 makes the dialog preselect the bold style.
    lf.weight = font->get_Bold() ? 767 : 0;
    lf.italic = font->get_Italic() ? 1 : 0;
    lf.underline = font->get_Underline() ? 1 : 0;
    lf.strikeOut = font->get_Strikethrough() ? 1 : 0;
    // The face name is cut to at most 31 characters.
    lf.faceName = font->get_Name().left(31);
    return lf;
}

void CommonDialog::LogFontToFont(const FontDialogResult& r) {
    const std::shared_ptr<StdFont> font = get_Font();
    font->put_Name(r.logFont.faceName);
    // put_Italic runs twice here; the later call, from fontType, sets the value that stays.
    font->put_Italic(r.logFont.italic == 1);
    font->put_Underline(r.logFont.underline == 1);
    font->put_Strikethrough(r.logFont.strikeOut == 1);
    // pointSize10 is in tenths of a point, so 120 becomes size 12.
    font->put_Size(r.pointSize10 / 10.0);
    font->put_Bold((r.fontType & BOLD_FONTTYPE) != 0);
    font->put_Italic((r.fontType & ITALIC_FONTTYPE) != 0);
}

std::int32_t CommonDialog::ShowFont() {
    try {
        FontDialogRequest request;
        request.logFont = FontToLogFont();
        request.flags =
            flags_ | CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
        request.color = color_;
        request.logPixelsY = logPixelsY_;
        FontDialogResult result;
        if (!Ui().chooseFont(request, &result)) return 0;
        // A value the font refuses (a size of 0) puts its former values back.
        const std::shared_ptr<StdFont> original = get_Font();
        // The clone holds the font's values from before any change, so a setter that throws
        // partway can be undone.
        const std::shared_ptr<StdFont> saved = original->clone();
        try {
            LogFontToFont(result);
        } catch (...) {
            // Every property that LogFontToFont sets is put back from the clone before 0 is
            // returned.
            original->put_Name(saved->get_Name());
            original->put_Size(saved->get_Size());
            original->put_Bold(saved->get_Bold());
            original->put_Italic(saved->get_Italic());
            original->put_Underline(saved->get_Underline());
            original->put_Strikethrough(saved->get_Strikethrough());
            return 0;
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

} // namespace vgk
