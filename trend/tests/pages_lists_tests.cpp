// The legend, mark and annotation pages against a Trend from its library: counts that select the
// last item, an emptied list, position pairs that stop, font spinners that read the font count
// again, fill colours that drop a picture, y values shown in the terms of a new scale.
#include "trend/tests/page_fixture.h"

#include "tests/support/tempdir.h"

#include <QImage>

using namespace vgk;
using namespace vgk::test;
using namespace vgk::trend;
using namespace vgk::trend::testing;

namespace {

// ListPageTest adds only a picture helper to ChartPageTest. Every test below writes library
// properties with Put, opens a page, drives its controls and reads the stored values back through
// Lng, Dbl or Str.
class ListPageTest : public ChartPageTest {
protected:
    // Writes a 4×4 red ARGB PNG under a non-Latin file name inside the temporary directory, so the
    // picture button gets a path with non-ASCII characters. If the save fails, the EXPECT_TRUE
    // fails the test but the path is still returned.
    QString Picture(test::TempDir& dir) {
        const QString path = dir.file("标记.png");
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

} // namespace

// Each list runs through the same steps. Start with a count of 3 and item 0 selected. Two
// arrow-ups raise the count to 5, select the new last item (index 4) and fill the combo with five
// entries named word plus index. Releasing the spinner at 2 then leaves item 1, the last remaining
// one, selected.
TEST_F(ListPageTest, CountsSelectTheLastItemWithItsDefaults) {
    // For each list, the table holds the property names of the count and the selected index. It
    // also holds the word that the page's control names and combo entries are built from.
    const struct {
        const char* count;
        const char* id;
        const char* word;
    } lists[] = {{"LegendNum", "LegendID", "Legend"},
                 {"MarkNum", "MarkID", "Mark"},
                 {"AnnotationNum", "AnnotationID", "Annotation"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.count);
        Put(l.count, Variant(std::int32_t(3)));
        Put(l.id, Variant(std::int32_t(0)));
        // The page is chosen by comparing the word because each page is a distinct type given to
        // Open as a template argument.
        pages::ChartPage* page = nullptr;
        if (QString::fromLatin1(l.word) == "Legend") page = &Open<pageLegend>();
        if (QString::fromLatin1(l.word) == "Mark") page = &Open<pageMark>();
        if (QString::fromLatin1(l.word) == "Annotation") page = &Open<pageAnnotation>();
        const QString word = QString::fromLatin1(l.word);
        ScrollBar& spinner = page->bar("vsc" + word + "Num");
        ComboBox& selector = page->list("cmb" + word + "ID");
        ArrowUp(spinner);
        ArrowUp(spinner);
        EXPECT_EQ(Lng(l.count), 5);
        EXPECT_EQ(Lng(l.id), 4);
        EXPECT_EQ(selector.get_ListCount(), 5);
        EXPECT_EQ(selector.get_Text(), word + "4");
        EXPECT_TRUE(page->get_Changed());
        Release(spinner, 2);
        EXPECT_EQ(Lng(l.id), 1);
        EXPECT_EQ(selector.get_Text(), word + "1");
    }
    // A legend added by one arrow-up loads its defaults into the page. X shows as "0.50" while its
    // bar sits at 50, so the bar holds the text value times 100. A new annotation's default text
    // is "AnnotationX".
    pageLegend& legend = Open<pageLegend>();
    ArrowUp(legend.bar("vscLegendNum"));
    EXPECT_EQ(legend.text("txtLegendX").get_Text(), "0.50");
    EXPECT_EQ(legend.bar("hscLegendX").get_Value(), 50);
    EXPECT_EQ(legend.text("txtLegendWidth").get_Text(), "20");
    EXPECT_EQ(legend.text("txtLegendText").get_Text(), "Legend");
    pageAnnotation& annotation = Open<pageAnnotation>();
    ArrowUp(annotation.bar("vscAnnotationNum"));
    EXPECT_EQ(annotation.text("txtAnnotationText").get_Text(), "AnnotationX");
}

// One annotation sits on scale 1 of two. Lowering the count to 0 empties and disables the ID
// combo, and each field then shows a zero or empty value: scale combo back to Scale0, fill colour
// 0. The text box itself stays enabled.
TEST_F(ListPageTest, AnEmptiedListShowsZerosAndKeepsItsFieldsUsable) {
    Put("AnnotationNum", Variant(std::int32_t(1)));
    Put("AnnotationText", Variant(QStringLiteral("注")));
    Put("AnnotationXValue", Variant(3.0));
    Put("ScaleNum", Variant(std::int32_t(2)));
    Put("AnnotationScaleID", Variant(std::int32_t(1)));
    pageAnnotation& page = Open<pageAnnotation>();
    EXPECT_EQ(page.list("cmbAnnotationScaleID").get_ListIndex(), 1);
    ArrowDown(page.bar("vscAnnotationNum"));
    EXPECT_EQ(Lng("AnnotationNum"), 0);
    EXPECT_EQ(page.list("cmbAnnotationID").get_ListCount(), 0);
    EXPECT_FALSE(page.list("cmbAnnotationID").get_Enabled());
    EXPECT_EQ(page.text("txtAnnotationXValue").get_Text(), "0.00");
    EXPECT_EQ(page.text("txtAnnotationYValue").get_Text(), "0.00");
    EXPECT_EQ(page.text("txtAnnotationXOffset").get_Text(), "0");
    EXPECT_EQ(page.text("txtAnnotationShadowWidth").get_Text(), "0");
    EXPECT_EQ(page.text("txtAnnotationText").get_Text(), "");
    EXPECT_EQ(page.label("lblAnnotationTextFontID").get_Caption(), "0");
    EXPECT_EQ(page.list("cmbAnnotationScaleID").get_Text(), "Scale0");
    EXPECT_EQ(page.list("cmbAnnotationXAlignMode").get_ListIndex(), 0);
    EXPECT_EQ(page.button("cmdAnnotationFillStartColor").get_BackColor(), 0u);
    EXPECT_TRUE(page.text("txtAnnotationText").get_Enabled());
    // Edits then are dropped by the control, and the page is still marked changed.
    page.put_Changed(false);
    // The flag was cleared just before, so the following assertion shows that the typing alone
    // marks the page changed. The count stays 0, so the edit creates no annotation.
    Type(page.text("txtAnnotationText"), "x");
    EXPECT_TRUE(page.get_Changed());
    EXPECT_EQ(Lng("AnnotationNum"), 0);
}

// The bar moves the text as value/100 (37 gives "0.37"). Typing 1.5 stores it but stops before the
// bar, which stays at 37, and before the changed flag. Typing 3 stops even earlier: the stored
// value stays 0.4 and the bar stays at 40, but the text keeps "3" and the page is marked changed.
TEST_F(ListPageTest, LegendPositionPairsStopAtTheirFirstFailingStep) {
    Put("LegendNum", Variant(std::int32_t(1)));
    pageLegend& page = Open<pageLegend>();
    ScrollBar& x = page.bar("hscLegendX");
    Release(x, 37);
    EXPECT_EQ(page.text("txtLegendX").get_Text(), "0.37");
    EXPECT_EQ(Dbl("LegendX"), 0.37);
    page.put_Changed(false);
    Type(page.text("txtLegendX"), "1.5");
    EXPECT_EQ(Dbl("LegendX"), 1.5);
    EXPECT_EQ(x.get_Value(), 37);
    EXPECT_FALSE(page.get_Changed());
    // The stopped pair leaves the page in its ready state.
    EXPECT_TRUE(page.PageReady);
    Type(page.text("txtLegendX"), "0.4");
    page.put_Changed(false);
    Type(page.text("txtLegendX"), "3");
    EXPECT_EQ(Dbl("LegendX"), 0.4);
    EXPECT_EQ(x.get_Value(), 40);
    EXPECT_EQ(page.text("txtLegendX").get_Text(), "3");
    EXPECT_TRUE(page.get_Changed());

    // A text offset below 0 only through the text: stored, the bar stays, not changed.
    const int offsetBar = page.bar("vscLegendTextXOffset").get_Value();
    // The bar's earlier value was recorded above so the next assertions can show that a negative
    // text offset reaches the property but neither the bar nor the changed flag.
    page.put_Changed(false);
    Type(page.text("txtLegendTextXOffset"), "-20");
    EXPECT_EQ(Lng("LegendTextXOffset"), -20);
    EXPECT_EQ(page.bar("vscLegendTextXOffset").get_Value(), offsetBar);
    EXPECT_FALSE(page.get_Changed());
    // The text writes every key, the emptied box an empty text.
    Keys(page.text("txtLegendText"), "图例");
    EXPECT_EQ(Str("LegendText"), "图例");
    Type(page.text("txtLegendText"), "");
    EXPECT_EQ(Str("LegendText"), "");
}

// The spinner's Min follows FontNum - 1: 5 gives 4 at load, and 3 gives 2 after the next change.
// This shows the bound is read from the current font count on each change rather than kept from
// loading.
TEST_F(ListPageTest, FontSpinnersReadTheFontCountAgainOnEveryChange) {
    Put("FontNum", Variant(std::int32_t(5)));
    Put("AnnotationNum", Variant(std::int32_t(1)));
    Put("LegendNum", Variant(std::int32_t(1)));
    for (const char* name : {"Annotation", "Legend"}) {
        SCOPED_TRACE(name);
        const QString word = QString::fromLatin1(name);
        Put("FontNum", Variant(std::int32_t(5)));
        // Put takes a C string, so the built QString name is converted through toLatin1. The
        // temporary lives until the end of the full expression.
        Put((word + "TextFontID").toLatin1().constData(), Variant(std::int32_t(4)));
        // The static_cast gives both branches of the conditional the common base type, since the
        // two Open calls return different page types.
        pages::ChartPage& page = word == "Legend" ? static_cast<pages::ChartPage&>(Open<pageLegend>())
                                                  : Open<pageAnnotation>();
        ScrollBar& spinner = page.bar("vsc" + word + "TextFontID");
        EXPECT_EQ(spinner.get_Value(), 4);
        EXPECT_EQ(spinner.get_Min(), 4);
        // The list shrinks behind the page's back: the next change moves down to the new top.
        Put("FontNum", Variant(std::int32_t(3)));
        ArrowDown(spinner);
        EXPECT_EQ(spinner.get_Min(), 2);
        // Only an upper bound is required here. What the test pins is that the value is within the
        // new range and is the same in the property and the label.
        EXPECT_LE(spinner.get_Value(), 2);
        EXPECT_EQ(Lng((word + "TextFontID").toLatin1().constData()), spinner.get_Value());
        EXPECT_EQ(page.label("lbl" + word + "TextFontID").get_Caption(),
                  QString::number(spinner.get_Value()));
    }
}

// The picture comes from the fake open dialog. A border colour keeps it, while a fill end colour
// clears MarkPictureFile. Dialog colours are stored with alpha FF and the outer bytes swapped:
// 0x0000FF becomes 0xFFFF0000, and 0x00FF00 becomes 0xFF00FF00.
TEST_F(ListPageTest, AMarksFillColourDropsItsPictureItsBorderColourDoesNot) {
    test::TempDir dir;
    const QString path = Picture(dir);
    Put("MarkNum", Variant(std::int32_t(1)));
    pageMark& page = Open<pageMark>();
    // answerOpen sets the path the fake dialog returns. ASSERT ends the test here if the picture
    // was not stored, since every later check depends on it.
    ui.answerOpen(path);
    Click(page.button("cmdMarkPicture"));
    ASSERT_EQ(Str("MarkPictureFile"), path);
    ui.answerColor(0x00FF00);
    Click(page.button("cmdMarkBorderColor"));
    EXPECT_EQ(std::uint32_t(Lng("MarkBorderColor")), 0xFF00FF00u);
    EXPECT_EQ(Str("MarkPictureFile"), path);
    ui.answerColor(0x0000FF);
    Click(page.button("cmdMarkFillEndColor"));
    EXPECT_EQ(std::uint32_t(Lng("MarkFillEndColor")), 0xFFFF0000u);
    EXPECT_EQ(Str("MarkPictureFile"), "");
}

// ScaleDataType 1 is written while ScaleID is 1. Moving a mark or annotation from scale 0 to scale
// 1 then shows its Y value as 100.00 instead of 2.00, and the page is marked changed.
TEST_F(ListPageTest, YValuesShowInTheTermsOfTheNewScale) {
    Put("ScaleNum", Variant(std::int32_t(2)));
    Put("ScaleID", Variant(std::int32_t(1)));
    Put("ScaleDataType", Variant(std::int32_t(1)));
    Put("MarkNum", Variant(std::int32_t(1)));
    Put("MarkScaleID", Variant(std::int32_t(0)));
    Put("MarkYValue", Variant(2.0));
    Put("AnnotationNum", Variant(std::int32_t(1)));
    Put("AnnotationScaleID", Variant(std::int32_t(0)));
    Put("AnnotationYValue", Variant(2.0));
    pageMark& mark = Open<pageMark>();
    EXPECT_EQ(mark.text("txtMarkYValue").get_Text(), "2.00");
    Pick(mark.list("cmbMarkScaleID"), 1);
    EXPECT_EQ(mark.text("txtMarkYValue").get_Text(), "100.00");
    EXPECT_TRUE(mark.get_Changed());
    pageAnnotation& annotation = Open<pageAnnotation>();
    Pick(annotation.list("cmbAnnotationScaleID"), 1);
    EXPECT_EQ(annotation.text("txtAnnotationYValue").get_Text(), "100.00");
    // A width beyond the bar loads into the text only.
    Put("MarkWidth", Variant(std::int32_t(500)));
    pageMark& again = Open<pageMark>();
    EXPECT_EQ(again.text("txtMarkWidth").get_Text(), "500");
}
