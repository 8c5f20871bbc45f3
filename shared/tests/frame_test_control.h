// A control carrying the shared frame, font list and captions, whose redraw, style library and
// element font indexes a test controls: it counts redraws, records LoadFromLibrary calls and can
// make either fail.
#pragma once

#include "platform/automation/errors.h"
#include "platform/control/user_control.h"
#include "shared/frame.h"
#include "shared/frame_host.h"
#include "shared/frame_records.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vgk::test {

class FrameTestControl : public UserControl {
public:
    FrameTestControl() : UserControl(200, 100) {
        Frame = FrameDefaults();
        Fonts.assign(1, get_Font());
    }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable empty;
        return empty;
    }

    FrameAppearance Frame;
    std::int32_t CaptionNum = 0;
    std::int32_t CaptionID = 0;
    std::vector<CaptionRecord> Captions;
    std::int32_t FontNum = 1;
    std::int32_t FontID = 0;
    FontList Fonts;
    QString LibraryDescription;

    // Font indexes of the control's other elements, visited after the captions'.
    std::vector<std::int32_t> ElementFontIDs;

    int Redraws = 0;
    // When set, every redraw fails with this error.
    std::optional<AutomationError> RedrawError;
    QStringList LibraryCalls;
    std::function<std::int32_t(const QString&)> Library;

    void RedrawAll() {
        ++Redraws;
        if (RedrawError) throw *RedrawError;
    }
    std::int32_t LoadFromLibrary(const QString& description) {
        LibraryCalls << description;
        return Library ? Library(description) : 0;
    }
    void VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
        VisitCaptionFontRefs(CaptionListRef{CaptionNum, CaptionID, Captions}, visit);
        for (std::int32_t& id : ElementFontIDs)
            visit(id);
    }
    void VisitPictures(const PictureVisitor& visit) { visit(Frame.BackImage); }
    static FrameAppearance FrameDefaults() {
        FrameAppearance f;
        f.AutoRedraw = VariantTrue;
        f.BackFillStartColor = ArgbColor(0xFFF0F0F0u);
        f.BackFillEndColor = ArgbColor(0xFFA9A9A9u);
        f.BackGradientMode = 2;
        f.BorderColor = ArgbColor(0xFFA9A9A9u);
        f.BorderLight = ArgbColor(0xFFD3D3D3u);
        f.BorderShadow = ArgbColor(0xFF000000u);
        f.InLineStyle = 2;
        f.InLineWidth = 5;
        f.OutLineStyle = 1;
        f.OutLineWidth = 10;
        f.BorderGradientMode = 4;
        f.GraphicSmooth = 2;
        return f;
    }
    static std::uint32_t BackColorDefault() { return 0x8000000Fu; }
    static FrameDrawStyle FrameStyle() { return {}; }
};

using FrameTestHost = ControlFrameHost<FrameTestControl>;

} // namespace vgk::test
