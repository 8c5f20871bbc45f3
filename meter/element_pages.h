// The Meter's element pages: each a table of fields over the page kit (shared/page_kit.h),
// editing the first selected Meter by property name. 6300 x 4830 twips in Arial 8.25.
#pragma once

#include "platform/forms/forms.h"
#include "shared/page_background.h"
#include "shared/page_kit.h"

namespace vgk::meter {

#define VGK_METER_ELEMENT_PAGE(Name)                                                               \
    class Name : public pages::ChartPage {                                                         \
    public:                                                                                        \
        Name();                                                                                    \
        static const ClassIdentity& classIdentity();                                               \
        QString className() const override { return QStringLiteral(#Name); }                       \
    };

VGK_METER_ELEMENT_PAGE(pagePanel)
VGK_METER_ELEMENT_PAGE(pageTic)
VGK_METER_ELEMENT_PAGE(pageAnnular)

#undef VGK_METER_ELEMENT_PAGE

// pageHand ("指针"): the top block, then four frames of which one is shown at a time, chosen by
// the buttons cmdHandOtherSets(0) to (3).
class pageHand : public pages::ChartPage {
public:
    pageHand();
    ~pageHand() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageHand"); }

    ControlArray<CommandButton> cmdHandOtherSets{QStringLiteral("cmdHandOtherSets")};
    // The frame of that index, fraHandOtherSets(index).
    Frame& handFrame(int index) const;
    // Shows frame `index` alone, at 147 pixels from the page's top.
    void ShowHandFrame(int index);
};

// pageBackGround ("背景") of the Meter: the shared background page with chkAutoResize.
class pageBackGround : public vgk::pageBackGround {
public:
    pageBackGround();
    static const ClassIdentity& classIdentity();

    CheckBox chkAutoResize;

protected:
    void SelectionChanged() override;
};

inline constexpr int ElementPageWidth = 6300;
inline constexpr int ElementPageHeight = 4830;
inline constexpr double ElementPageFontPoints = 8.25;

} // namespace vgk::meter
