// The Meter's element pages: each a table of fields over the page kit (shared/page_kit.h),
// editing the first selected Meter by property name (pages::ElementPage).
#pragma once

#include "platform/forms/forms.h"
#include "shared/page_background.h"
#include "shared/page_kit.h"

namespace vgk::meter {

VGK_ELEMENT_PAGE(pagePanel)
VGK_ELEMENT_PAGE(pageTic)
VGK_ELEMENT_PAGE(pageAnnular)

// pageHand ("指针"): the top block, then four frames of which one is shown at a time, chosen by
// the buttons cmdHandOtherSets(0) to (3).
class pageHand : public pages::ElementPage {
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

// pageBackGround ("背景") of the Meter: the shared background page with chkAutoResize, on the
// element pages' surface and font, every control at its own place.
class pageBackGround : public vgk::pageBackGround {
public:
    pageBackGround();
    static const ClassIdentity& classIdentity();

    CheckBox chkAutoResize;

protected:
    void SelectionChanged() override;
};

} // namespace vgk::meter
