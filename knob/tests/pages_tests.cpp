// The Knob's editing pages in a property sheet on a Knob: every field names a Knob property of
// its type; the sheet of the shipped library in tab order; on each page the user's gestures and
// what the knob stores, reports and shows afterwards (pairs, hundredths, number boxes, colours
// with alpha, pictures, counts and indexes, spinners); snapshots of every page.
#include "knob/knob.h"
#include "knob/knob_pages.h"
#include "platform/host/control_widget.h"
#include "platform/host/property_sheet.h"
#include "platform/runtime/convert.h"
#include "shared/drawkit.h"
#include "shared/tests/page_sheet_fixture.h"
#include "shared/tests/page_test_support.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vgk;
using namespace vgk::knob;
using vgk::test::Pick;
using vgk::test::Release;
using vgk::test::Type;

namespace {

class KnobPageTest
    : public test::PageSheetTest<Knob, pageGeneral, pageKnob, pageMark, pageTic, pageAnnular> {
protected:
    void prepare() override { knob->setExtent(200, 200); }
    std::uint32_t colour(const char* name) { return std::uint32_t(CLng(get(name))); }
    void unchange() { sheet->page(0)->put_Changed(false); }

    std::shared_ptr<Knob>& knob = control;
};

} // namespace

TEST(KnobPageTables, EveryFieldNamesAKnobPropertyOfItsType) {
    std::vector<std::unique_ptr<pages::ChartPage>> all;
    all.push_back(std::make_unique<pageGeneral>());
    all.push_back(std::make_unique<pageKnob>());
    all.push_back(std::make_unique<pageMark>());
    all.push_back(std::make_unique<pageTic>());
    all.push_back(std::make_unique<pageAnnular>());
    for (const auto& page : all) {
        EXPECT_EQ(page->widget()->font().pointSizeF(), 8.25);
        // 6300 x 4830 twips, every control inside.
        EXPECT_EQ(page->widget()->size(), QSize(420, 322)) << page->className().toStdString();
        EXPECT_EQ(page->widget()->childrenRect().united(QRect(0, 0, 420, 322)),
                  QRect(0, 0, 420, 322))
            << page->className().toStdString();
    }
    for (const auto& page : all)
        test::ExpectFieldsBound(Knob::Table(), *page);
}

TEST(KnobPageTables, IdentitiesAndTheHostedKnobsSheetInTabOrder) {
    struct Expected {
        const ClassIdentity& id;
        const char* classId;
        const char* interfaceId;
    };
    const Expected expected[] = {
        {pageGeneral::classIdentity(), "{174C9700-5276-11D4-A9AE-A0317DBC0479}",
         "{A271A470-2B42-489D-8AED-1BD834DEA8D9}"},
        {pageKnob::classIdentity(), "{174C9708-5276-11D4-A9AE-A0317DBC0479}",
         "{61CE6831-2145-47A9-B6F2-72D6DB5804F3}"},
        {pageMark::classIdentity(), "{B5A08473-E762-4904-9422-3D84CDB3926D}",
         "{FF51C0A2-C591-49D6-B680-5E7BACBB8432}"},
        {pageTic::classIdentity(), "{174C9702-5276-11D4-A9AE-A0317DBC0479}",
         "{6E92CE0D-B770-407E-8AD3-F5C5463926E4}"},
        {pageAnnular::classIdentity(), "{174C96FE-5276-11D4-A9AE-A0317DBC0479}",
         "{FED262AC-046F-4D1C-A91E-2793786D0A66}"},
    };
    std::vector<QUuid> editing;
    for (const Expected& e : expected) {
        EXPECT_EQ(GuidString(e.id.classId), QString::fromLatin1(e.classId));
        EXPECT_EQ(GuidString(e.id.defaultInterfaceId), QString::fromLatin1(e.interfaceId));
        EXPECT_EQ(e.id.defaultInterfaceName, QStringLiteral("_") + e.id.className);
        editing.push_back(e.id.classId);
    }
    // The knob names them after the background page and before the caption page.
    const std::vector<QUuid>& ids = Knob::classIdentity().propertyPages;
    const auto at = std::search(ids.begin(), ids.end(), editing.begin(), editing.end());
    ASSERT_NE(at, ids.end());
    ASSERT_GT(at - ids.begin(), 0);
    EXPECT_EQ(*(at - 1), QUuid(QStringLiteral("{0AA2C78F-9A7E-45A8-96B8-7B74F3F84AAE}")));
    EXPECT_EQ(at[5], QUuid(QStringLiteral("{22636162-0FAA-4490-875F-80FF1C7CAC9A}")));

    // The shipped library's knob, hosted, opens them in that order.
    test::ScriptedUi ui;
    ControlWidget host;
    host.resize(200, 200);
    QString error;
    ASSERT_TRUE(host.create(QStringLiteral("vgkKnob.Knob"), nullptr, &error))
        << error.toStdString();
    PropertySheet whole(host);
    QStringList captions;
    for (int i = 0; i < whole.pageCount(); ++i)
        captions << whole.tabCaption(i);
    const QStringList own{"通用", "旋钮", "标记", "刻度", "弧形条"};
    const qsizetype first = captions.indexOf(own[0]);
    ASSERT_GE(first, 0) << captions.join(",").toStdString();
    EXPECT_EQ(captions.mid(first, 5), own);
    // The Knob's own pages keep their 420 x 322 pixels in the shown sheet, and no page stretches.
    std::vector<QSize> designed;
    for (int i = 0; i < whole.pageCount(); ++i)
        designed.push_back(whole.page(i)->widget()->size());
    whole.show();
    for (int i = 0; i < whole.pageCount(); ++i) {
        whole.tabs()->setCurrentIndex(i);
        EXPECT_EQ(whole.page(i)->widget()->size(), designed[std::size_t(i)])
            << whole.tabCaption(i).toStdString();
    }
    for (qsizetype i = first; i < first + 5; ++i)
        EXPECT_EQ(designed[std::size_t(i)], QSize(420, 322)) << captions[i].toStdString();
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(KnobPageTest, OpeningTheFivePagesTogetherWritesNothing) {
    PropertySheet whole({knob}, pageIds());
    ASSERT_EQ(whole.pageCount(), 5) << whole.errors().join("; ").toStdString();
    EXPECT_TRUE(site.changes().isEmpty()) << site.changes().join(",").toStdString();
    EXPECT_EQ(ui.count(), 0u);
    for (int i = 0; i < whole.pageCount(); ++i)
        EXPECT_FALSE(whole.page(i)->get_Changed());
}

TEST_F(KnobPageTest, GeneralPagePairsAndNumberBoxes) {
    pageGeneral& page = Open<pageGeneral>();
    EXPECT_EQ(page.text("txtKnobWidth").get_Text(), QStringLiteral("100"));
    EXPECT_EQ(page.text("txtValuePerTurn").get_Text(), QStringLiteral("133.33"));

    // Pasted widths: halves to even, the bar follows the width read back.
    Type(page.text("txtKnobWidth"), QStringLiteral("6.5"));
    EXPECT_EQ(CLng(get("KnobWidth")), 6);
    Type(page.text("txtKnobWidth"), QStringLiteral("7.5"));
    EXPECT_EQ(CLng(get("KnobWidth")), 8);
    EXPECT_EQ(page.bar("vscKnobWidth").get_Value(), 8);
    EXPECT_TRUE(page.get_Changed());
    // A width the knob takes but the bar cannot show: stored, the bar kept, not changed.
    unchange();
    Type(page.text("txtKnobWidth"), QStringLiteral("2500"));
    EXPECT_EQ(CLng(get("KnobWidth")), 2500);
    EXPECT_EQ(page.bar("vscKnobWidth").get_Value(), 8);
    EXPECT_FALSE(page.get_Changed());
    // One it refuses: the bar shows the kept width.
    Type(page.text("txtKnobWidth"), QStringLiteral("100"));
    Type(page.text("txtKnobWidth"), QStringLiteral("3500"));
    EXPECT_EQ(CLng(get("KnobWidth")), 100);
    EXPECT_EQ(page.bar("vscKnobWidth").get_Value(), 100);

    // The centre's bar beyond what the knob keeps: shown, written, kept, changed.
    unchange();
    Release(page.bar("hscOriginY"), 150);
    EXPECT_EQ(page.text("txtOriginY").get_Text(), QStringLiteral("1.50"));
    EXPECT_EQ(CDbl(get("OriginY")), 0.5);
    EXPECT_TRUE(page.get_Changed());
    Release(page.bar("hscOriginX"), 25);
    EXPECT_EQ(CDbl(get("OriginX")), 0.25);
    // A readout place typed beyond the bar: stored, the handler ends at the bar.
    unchange();
    Type(page.text("txtDigitalX"), QStringLiteral("2"));
    EXPECT_EQ(CDbl(get("DigitalX")), 2.0);
    EXPECT_FALSE(page.get_Changed());

    // The start angle: a fraction typed is stored, the bar rounds it half to even; the bar
    // writes its text's number.
    Type(page.text("txtStartAngle"), QStringLiteral("359.5"));
    EXPECT_EQ(CDbl(get("StartAngle")), 359.5);
    EXPECT_EQ(page.bar("hscStartAngle").get_Value(), 360);
    EXPECT_EQ(page.text("txtStartAngle").get_Text(), QStringLiteral("359.5"));
    Release(page.bar("hscStartAngle"), 90);
    EXPECT_EQ(page.text("txtStartAngle").get_Text(), QStringLiteral("90"));
    EXPECT_EQ(CDbl(get("StartAngle")), 90.0);

    // Number boxes: every change writes; a refused or clamped number stays as typed; a text
    // that is no number writes nothing and leaves the page unmarked.
    Type(page.text("txtValue"), QStringLiteral("150"));
    EXPECT_EQ(CDbl(get("Value")), 100.0);
    EXPECT_EQ(page.text("txtValue").get_Text(), QStringLiteral("150"));
    Type(page.text("txtMin"), QStringLiteral("200"));
    EXPECT_EQ(CDbl(get("Min")), 0.0);
    unchange();
    Type(page.text("txtSnapValue"), QStringLiteral("-"));
    EXPECT_EQ(CDbl(get("SnapValue")), 1.0);
    EXPECT_FALSE(page.get_Changed());
    EXPECT_TRUE(site.changes().contains(QStringLiteral("KnobWidth")));
}

TEST_F(KnobPageTest, GeneralPageListsSpinnersAndTheOpaqueReadoutColour) {
    put("FontNum", Variant(std::int32_t(3)));
    put("DigitalColorARGB", Variant(double(std::int32_t(0x80FF0000u))));
    pageGeneral& page = Open<pageGeneral>();
    EXPECT_EQ(page.button("cmdDigitalColorARGB").get_BackColor(), 0xFFu);
    EXPECT_EQ(page.list("cmbKnobShape").get_ListCount(), 9);
    EXPECT_EQ(page.list("cmbKnobShape").get_Text(), QStringLiteral("6-齿轮36"));
    Pick(page.list("cmbKnobShape"), 8);
    EXPECT_EQ(CLng(get("KnobShape")), 8);
    Pick(page.list("cmbDirection"), 1);
    EXPECT_EQ(CLng(get("Direction")), 1);

    // The font index bar offers 0 to FontNum - 1 and follows a smaller font list on a change.
    EXPECT_EQ(page.bar("vscDigitalFontID").get_Min(), 2);
    Release(page.bar("vscDigitalFontID"), 2);
    EXPECT_EQ(CLng(get("DigitalFontID")), 2);
    Release(page.bar("vscDigitalDecimals"), 10);
    EXPECT_EQ(CLng(get("DigitalDecimals")), 10);
    EXPECT_EQ(page.label("lblDigitalDecimals").get_Caption(), QStringLiteral("10"));

    // The readout colour is written opaque; a cancelled dialog changes nothing.
    ui.cancelDialog(test::DialogKind::Color);
    unchange();
    page.button("cmdDigitalColorARGB").button()->click();
    EXPECT_FALSE(page.get_Changed());
    ui.answerColor(0x00336699);
    page.button("cmdDigitalColorARGB").button()->click();
    EXPECT_EQ(ui.lastDialog().color, 0xFFu);
    EXPECT_EQ(colour("DigitalColorARGB"), 0xFF996633u);
    page.check("chkDigitalVisible").box()->click();
    EXPECT_EQ(get("DigitalVisible").toBoolean(), VariantFalse);
}

TEST_F(KnobPageTest, KnobPageColoursWithAlphaAndPictures) {
    test::TempDir dir;
    const QString picture = dir.file(QStringLiteral("rotor.png"));
    ASSERT_TRUE(test::WriteFileBytes(picture, test::MakePng(8, 8)));
    put("KnobFillEndColor", Variant(std::int32_t(0x4000FF00)));
    put("RotorPictureFile", Variant(picture));
    ASSERT_EQ(get("RotorPictureFile").toString(), picture);
    pageKnob& page = Open<pageKnob>();
    EXPECT_EQ(page.button("cmdKnobFillEndColor").get_BackColor(), 0xFF00u);
    EXPECT_EQ(page.text("txtKnobFillEndColorAlpha").get_Text(), QStringLiteral("64"));
    EXPECT_EQ(page.bar("vscKnobFillEndColorAlpha").get_Value(), 64);

    // A rotor alpha bar writes the alpha and the knob drops the rotor's picture.
    Release(page.bar("vscRotorFillStartColorAlpha"), 128);
    EXPECT_EQ(page.text("txtRotorFillStartColorAlpha").get_Text(), QStringLiteral("128"));
    EXPECT_EQ(colour("RotorFillStartColor"), 0x80FFFFFFu);
    EXPECT_EQ(get("RotorPictureFile").toString(), QString());

    // Alpha texts: out of range warns (however far), no number is silent; neither writes.
    unchange();
    for (const char* bad : {"300", "-1", "1e10"}) {
        ui.answer(vbOK);
        Type(page.text("txtKnobFillStartColorAlpha"), QString::fromLatin1(bad));
        ASSERT_EQ(ui.count(), 1u) << bad;
        EXPECT_EQ(ui.last().prompt, QStringLiteral("Alpha Value should be 0-255"));
        EXPECT_EQ(ui.last().style, vbOKOnly);
        ui.clear();
    }
    Type(page.text("txtKnobFillStartColorAlpha"), QStringLiteral("abc"));
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(colour("KnobFillStartColor"), 0xFFFFFFFFu);
    EXPECT_FALSE(page.get_Changed());

    // A colour chosen while the alpha text holds no alpha takes the property's own alpha; with
    // one, that alpha.
    Type(page.text("txtKnobFillEndColorAlpha"), QStringLiteral("x"));
    ui.answerColor(0x000000FF);
    page.button("cmdKnobFillEndColor").button()->click();
    EXPECT_EQ(colour("KnobFillEndColor"), 0x40FF0000u);
    Type(page.text("txtKnobFillStartColorAlpha"), QStringLiteral("128"));
    ui.answerColor(0x0000FF00);
    page.button("cmdKnobFillStartColor").button()->click();
    EXPECT_EQ(colour("KnobFillStartColor"), 0x8000FF00u);
    EXPECT_EQ(page.bar("vscKnobFillStartColorAlpha").get_Value(), 255);

    // A border colour is opaque whatever alpha the knob had.
    put("KnobBorderColorARGB", Variant(std::int32_t(0x10000000)));
    ui.answerColor(0x00FF0000);
    page.button("cmdKnobBorderColorARGB").button()->click();
    EXPECT_EQ(colour("KnobBorderColorARGB"), 0xFF0000FFu);

    // A refused border width moves the bar back; the rotor width takes its whole range.
    Type(page.text("txtKnobBorderWidth"), QStringLiteral("11"));
    EXPECT_EQ(CLng(get("KnobBorderWidth")), 1);
    EXPECT_EQ(page.bar("vscKnobBorderWidth").get_Value(), 1);
    Type(page.text("txtRotorWidth"), QStringLiteral("1000"));
    EXPECT_EQ(CLng(get("RotorWidth")), 1000);
    EXPECT_EQ(page.bar("vscRotorWidth").get_Value(), 1000);

    // The picture button: the picture filter; cancelled nothing, chosen the path.
    ui.cancelDialog(test::DialogKind::Open);
    page.button("cmdKnobPicture").button()->click();
    EXPECT_EQ(ui.lastDialog().filter, pages::PictureFilter());
    EXPECT_EQ(get("KnobPictureFile").toString(), QString());
    ui.answerOpen(picture);
    page.button("cmdKnobPicture").button()->click();
    EXPECT_EQ(get("KnobPictureFile").toString(), picture);
    Pick(page.list("cmbRotorReflectionStyle"), 1);
    EXPECT_EQ(CLng(get("RotorReflectionStyle")), 1);
    page.check("chkRotorVisible").box()->click();
    EXPECT_EQ(get("RotorVisible").toBoolean(), VariantFalse);
}

TEST_F(KnobPageTest, MarkPageAtItsPlacesWithRadiusInHundredths) {
    put("MarkRadius", Variant(0.75));
    pageMark& page = Open<pageMark>();
    struct At {
        const char* name;
        int left, top, width, height;
    };
    for (const At& a : {At{"txtMarkWidth", 990, 450, 435, 315}, At{"hscMarkRadius", 2625, 840, 780, 300},
                        At{"fraAppearance", 510, 1305, 5295, 1875},
                        At{"vscMarkShadowWidth", 4800, 1005, 330, 300},
                        At{"cmdMarkPicture", 135, 1410, 2400, 330}}) {
        const FormControl* c = page.find(QString::fromLatin1(a.name));
        ASSERT_NE(c, nullptr) << a.name;
        EXPECT_EQ((std::vector<int>{c->get_Left(), c->get_Top(), c->get_Width(), c->get_Height()}),
                  (std::vector<int>{a.left, a.top, a.width, a.height}))
            << a.name;
    }
    EXPECT_EQ(page.list("cmbMarkShape").List(3), QStringLiteral("3-圆形"));
    EXPECT_EQ(page.text("txtMarkRadius").get_Text(), QStringLiteral("0.75"));
    EXPECT_EQ(page.bar("hscMarkRadius").get_Value(), 75);
    Type(page.text("txtMarkRadius"), QStringLiteral("0.5"));
    EXPECT_EQ(page.bar("hscMarkRadius").get_Value(), 50);

    // The bar past what the knob keeps: shown, written, kept.
    Release(page.bar("hscMarkRadius"), 120);
    EXPECT_EQ(page.text("txtMarkRadius").get_Text(), QStringLiteral("1.20"));
    EXPECT_EQ(CDbl(get("MarkRadius")), 0.5);
    Release(page.bar("vscMarkWidth"), 0);
    EXPECT_EQ(page.text("txtMarkWidth").get_Text(), QStringLiteral("0"));
    EXPECT_EQ(CLng(get("MarkWidth")), 10);
    page.check("chkMarkGradientRotated").box()->click();
    EXPECT_EQ(get("MarkGradientRotated").toBoolean(), VariantFalse);
}

TEST_F(KnobPageTest, AnnularPageCountsRadiusAndTheSilentEndAlpha) {
    pageAnnular& page = Open<pageAnnular>();
    // No annulars: an empty, disabled index list and the fields a missing annular gives.
    EXPECT_FALSE(page.list("cmbAnnularID").get_Enabled());
    EXPECT_EQ(page.text("txtAnnularRadius").get_Text(), QStringLiteral("0.00"));
    EXPECT_EQ(page.text("txtAnnularFillStartColorAlpha").get_Text(), QStringLiteral("0"));

    Release(page.bar("vscAnnularNum"), 2);
    put("AnnularStartAngle", Variant(45.0));
    Release(page.bar("vscAnnularNum"), 4);
    EXPECT_EQ(CLng(get("AnnularNum")), 4);
    EXPECT_EQ(CLng(get("AnnularID")), 3);
    EXPECT_EQ(page.label("lblAnnularNum").get_Caption(), QStringLiteral("4"));
    EXPECT_EQ(page.list("cmbAnnularID").get_ListCount(), 4);
    EXPECT_EQ(page.list("cmbAnnularID").get_Text(), QStringLiteral("Annular3"));
    // Annular3 shows the defaults.
    EXPECT_EQ(page.text("txtAnnularSpanAngle").get_Text(), QStringLiteral("90"));
    EXPECT_EQ(page.text("txtAnnularRadius").get_Text(), QStringLiteral("0.50"));
    EXPECT_EQ(page.text("txtAnnularStartWidth").get_Text(), QStringLiteral("5"));
    EXPECT_EQ(page.list("cmbAnnularGradientMode").get_ListIndex(), 4);
    EXPECT_EQ(page.button("cmdAnnularFillEndColor").get_BackColor(), 0xFFu);
    EXPECT_EQ(page.text("txtAnnularFillEndColorAlpha").get_Text(), QStringLiteral("255"));
    EXPECT_EQ(page.text("txtAnnularBorderWidth").get_Text(), QStringLiteral("1"));
    // The earlier annular kept its settings.
    Pick(page.list("cmbAnnularID"), 1);
    EXPECT_EQ(page.text("txtAnnularStartAngle").get_Text(), QStringLiteral("45"));

    // A radius loads in "##0.00" and the bar takes that text.
    put("AnnularRadius", Variant(0.125));
    page.Load();
    EXPECT_EQ(page.text("txtAnnularRadius").get_Text(), QStringLiteral("0.13"));
    EXPECT_EQ(page.bar("hscAnnularRadius").get_Value(), 13);
    // A radius refused: the bar takes the kept radius x 100, half to even.
    Type(page.text("txtAnnularRadius"), QStringLiteral("6"));
    EXPECT_EQ(CDbl(get("AnnularRadius")), 0.125);
    EXPECT_EQ(page.bar("hscAnnularRadius").get_Value(), 12);

    // The end alpha refuses 256 silently; the start alpha warns.
    const std::uint32_t end = colour("AnnularFillEndColor");
    unchange();
    Type(page.text("txtAnnularFillEndColorAlpha"), QStringLiteral("256"));
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(colour("AnnularFillEndColor"), end);
    EXPECT_FALSE(page.get_Changed());
    ui.answer(vbOK);
    Type(page.text("txtAnnularFillStartColorAlpha"), QStringLiteral("256"));
    EXPECT_EQ(ui.count(), 1u);
    Type(page.text("txtAnnularFillEndColorAlpha"), QStringLiteral("128"));
    EXPECT_EQ(colour("AnnularFillEndColor"), (end & 0xFFFFFFu) | 0x80000000u);

    // The span angle typed as a fraction; lowering the count to 0 empties the list.
    Type(page.text("txtAnnularSpanAngle"), QStringLiteral("12.5"));
    EXPECT_EQ(CDbl(get("AnnularSpanAngle")), 12.5);
    EXPECT_EQ(page.bar("vscAnnularSpanAngle").get_Value(), 12);
    Release(page.bar("vscAnnularNum"), 0);
    EXPECT_EQ(CLng(get("AnnularNum")), 0);
    EXPECT_EQ(page.list("cmbAnnularID").get_ListCount(), 0);
    EXPECT_FALSE(page.list("cmbAnnularID").get_Enabled());
}

TEST_F(KnobPageTest, TicPageSizesNumbersCountAndFormat) {
    put("TicMaxNumber", Variant(7.5));
    put("FontNum", Variant(std::int32_t(3)));
    pageTic& page = Open<pageTic>();
    EXPECT_EQ(page.text("txtTicMaxNumber").get_Text(), QStringLiteral("8"));
    EXPECT_EQ(CDbl(get("TicMaxNumber")), 7.5);
    EXPECT_EQ(page.list("cmbTicShape").List(3), QStringLiteral("3-椭圆形"));
    EXPECT_EQ(page.bar("vscTicNumberFontID").get_Min(), 2);
    EXPECT_EQ(page.frame("fraHandOtherSets").get_Caption(), QStringLiteral("刻度数字："));

    // A length the tic set takes but the bar cannot show: stored, the bar kept, not changed.
    const int bar = page.bar("vscTicLineLength").get_Value();
    unchange();
    Type(page.text("txtTicLineLength"), QStringLiteral("250"));
    EXPECT_EQ(CLng(get("TicLineLength")), 250);
    EXPECT_EQ(page.bar("vscTicLineLength").get_Value(), bar);
    EXPECT_FALSE(page.get_Changed());
    // A start angle refused: the bar shows the kept angle, the text keeps what was typed.
    Type(page.text("txtTicStartAngle"), QStringLiteral("400"));
    EXPECT_EQ(CDbl(get("TicStartAngle")), 135.0);
    EXPECT_EQ(page.bar("vscTicStartAngle").get_Value(), 135);
    EXPECT_EQ(page.text("txtTicStartAngle").get_Text(), QStringLiteral("400"));
    EXPECT_TRUE(page.get_Changed());

    // The line radius bar writes the two-decimal value shown.
    Release(page.bar("hscTicLineRadius"), 37);
    EXPECT_EQ(page.text("txtTicLineRadius").get_Text(), QStringLiteral("0.37"));
    EXPECT_EQ(CDbl(get("TicLineRadius")), 0.37);
    // The format is written on every key.
    Type(page.text("txtTicNumberFormat"), QStringLiteral("0"));
    Type(page.text("txtTicNumberFormat"), QStringLiteral("0.0"));
    EXPECT_EQ(get("TicNumberFormat").toString(), QStringLiteral("0.0"));
    EXPECT_EQ(site.changes().count(QStringLiteral("TicNumberFormat")), 2);

    // Raising the count: the new sets with defaults, the last selected; the index list's own
    // handler runs once more from the selection and writes the same TicID.
    site.clear();
    Release(page.bar("vscTicNum"), 3);
    EXPECT_EQ(CLng(get("TicNum")), 3);
    EXPECT_EQ(CLng(get("TicID")), 2);
    EXPECT_EQ(page.list("cmbTicID").get_Text(), QStringLiteral("Tic2"));
    EXPECT_EQ(site.changes().count(QStringLiteral("TicID")), 2);
    EXPECT_EQ(page.text("txtTicLineLength").get_Text(), QStringLiteral("10"));
    EXPECT_EQ(page.text("txtTicNumberFormat").get_Text(), QStringLiteral("##0"));
    // The line count bar shows and writes, never reads back.
    Release(page.bar("vscTicLineNum"), 0);
    EXPECT_EQ(page.label("lblTicLineNum").get_Caption(), QStringLiteral("0"));
    EXPECT_EQ(CLng(get("TicLineNum")), 10);
    Release(page.bar("vscTicLineNum"), 40);
    EXPECT_EQ(CLng(get("TicLineNum")), 40);
}

TEST_F(KnobPageTest, ApplyRedrawsTheKnob) {
    pageMark& page = Open<pageMark>();
    knob->MarkWidth = 40; // stored without a redraw
    const QImage before = knob->Image().image().copy();
    page.put_Changed(true);
    ASSERT_TRUE(sheet->apply());
    EXPECT_NE(knob->Image().image(), before);
    EXPECT_FALSE(page.get_Changed());
    EXPECT_TRUE(site.changes().isEmpty());
}

TEST_F(KnobPageTest, SnapshotsOfThePagesForAPersonToLookAt) {
    put("FontNum", Variant(std::int32_t(2)));
    put("AnnularNum", Variant(std::int32_t(2)));
    put("AnnularFillStartColor", Variant(std::int32_t(0x80FF8000u)));
    put("TicNum", Variant(std::int32_t(2)));
    put("TicNumberFormat", Variant(QStringLiteral("0.0")));
    put("KnobShape", Variant(std::int32_t(3)));
    put("KnobFillStartColor", Variant(std::int32_t(0xC0FF0000u)));
    put("RotorFillEndColor", Variant(std::int32_t(0xFF00A000u)));
    put("MarkShape", Variant(std::int32_t(10)));
    put("MarkRadius", Variant(0.3));
    put("DigitalDecimals", Variant(std::int32_t(2)));
    auto shot = [](PropertyPage& p, const char* name) {
        EXPECT_FALSE(
            test::WriteSnapshot(p.widget()->grab().toImage(), QString::fromLatin1(name)).isEmpty());
    };
    shot(Open<pageGeneral>(), "knob_page_general");
    shot(Open<pageKnob>(), "knob_page_knob");
    shot(Open<pageMark>(), "knob_page_mark");
    shot(Open<pageTic>(), "knob_page_tic");
    shot(Open<pageAnnular>(), "knob_page_annular");
}
