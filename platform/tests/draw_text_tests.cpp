// Font families through the substitution table, font sizes at 96 dpi, measuring and drawing text
// with wrapping and alignment, Chinese text, and text on print targets.
#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "tests/support/font_files.h"
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

namespace vgk {
namespace {

using test::PixelAt;

constexpr ArgbColor kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// Returns nullptr only when the family name does not resolve; a resolved family with an unusable
// size still gives a Font, which reports valid() false, so callers that need a working font assert
// on the pointer.
std::unique_ptr<Font> MakeFont(const QString& family, float points, int style = 0) {
    auto f = FontFamily::fromName(family);
    if (!f) return nullptr;
    return std::make_unique<Font>(*f, points, style);
}

// Counts every pixel that is not opaque black, so it treats kBlack as the untouched ground of a
// fresh Surface; the whole surface is scanned, width times height pixels.
int ChangedPixels(const Surface& s) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += PixelAt(s, x, y) != kBlack;
    return n;
}

// Each Windows name, in any letter case, must resolve to an installed family whose Qt name begins
// with the listed one, while name() still gives back the name as asked.
TEST(FontFamilyTest, WindowsNamesResolveThroughTheSubstitutionTable) {
    struct Case {
        QString name, family; // family: the installed family, or its start
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Verdana", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"SimSun", "AR PL UMing"},
        {QString::fromUtf8("宋体"), "AR PL UMing"},
        {"NSimSun", "AR PL UMing"},
        {QString::fromUtf8("新宋体"), "AR PL UMing"},
        {"SimHei", "WenQuanYi Zen Hei"},
        {QString::fromUtf8("黑体"), "WenQuanYi Zen Hei"},
        {"Microsoft YaHei", "WenQuanYi Zen Hei"},
        {QString::fromUtf8("微软雅黑"), "WenQuanYi Zen Hei"},
        {"DejaVu Sans", "DejaVu Sans"}, // installed: used as it is
    };
    for (const Case& c : cases) {
        const auto f = FontFamily::fromName(c.name);
        ASSERT_NE(f, nullptr) << c.name.toStdString();
        // The asked spelling is kept, so "arial" stays lower case instead of taking the table's
        // spelling.
        EXPECT_EQ(f->name(), c.name);
        // A prefix match, because the installed family may carry more after the listed start.
        EXPECT_TRUE(f->qtFamily().startsWith(c.family)) << f->qtFamily().toStdString();
    }
    // A name that is neither in the table nor installed resolves to nullptr, and so do the empty
    // string and a known Windows name with no entry.
    for (const QString& missing :
         {QString("No Such Family 4711"), QString(""), QString("Wingdings")})
        EXPECT_EQ(FontFamily::fromName(missing), nullptr) << missing.toStdString();
}

TEST(FontFamilyTest, AFamilyAddedWhileRunningResolvesFromThenOn) {
    // Asked for before it is there: missing, and the answer is remembered until fonts change.
    const QString family = QStringLiteral("Vgk Added Sans1");
    ASSERT_EQ(FontFamily::fromName(family), nullptr);
    const std::uint64_t before = FontFamily::databaseGeneration();
    ASSERT_TRUE(test::AddRenamedSansFamily(family));
    EXPECT_GT(FontFamily::databaseGeneration(), before);
    const auto f = FontFamily::fromName(family);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->qtFamily(), family);
}

TEST(FontTest, PointsAreAt96DotsPerInch) {
    Surface s(10, 10);
    Graphics g(s);
    const auto f12 = MakeFont("Arial", 12), f24 = MakeFont("Arial", 24);
    ASSERT_TRUE(f12 && f24);
    EXPECT_EQ(f12->points(), 12.0f);
    // 12 points are 16 pixels: the line box is the 16-pixel font's line spacing.
    QFont px16("Liberation Sans");
    px16.setPixelSize(16);
    const QFontMetricsF m(px16);
    const RectF box = g.measureString("Hg", f12.get(), {0, 0, 0, 0});
    // The box height is the line spacing, height plus leading, within 0.6 pixel.
    EXPECT_NEAR(box.Height, m.height() + m.leading(), 0.6);
    EXPECT_NEAR(box.Width, m.horizontalAdvance("Hg"), 1.0);
    const RectF big = g.measureString("Hg", f24.get(), {0, 0, 0, 0});
    // Doubling the points must roughly double the width of the same text, within ten percent.
    EXPECT_NEAR(big.Width / box.Width, 2.0, 0.1);
}

TEST(FontTest, StyleBitsAndFailedSizes) {
    const auto f = MakeFont(
        "Arial", 10, FontStyleBold | FontStyleItalic | FontStyleUnderline | FontStyleStrikeout);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->qt().bold());
    EXPECT_TRUE(f->qt().italic());
    EXPECT_TRUE(f->qt().underline());
    EXPECT_TRUE(f->qt().strikeOut());
    EXPECT_EQ(f->familyName(), "Arial");
    const auto plain = MakeFont("Arial", 10);
    EXPECT_FALSE(plain->qt().bold() || plain->qt().italic() || plain->qt().underline());

    Surface s(50, 20);
    DrawTrace trace;
    s.setTrace(&trace);
    Graphics g(s);
    SolidBrush white(kWhite);
    // Zero, negative and NaN sizes each still build a Font, but an invalid one: measuring gives an
    // empty box and drawing with it must leave the trace empty.
    for (float bad : {0.0f, -3.0f, std::nanf("")}) {
        const auto failed = MakeFont("Arial", bad);
        EXPECT_FALSE(failed->valid());
        const RectF box = g.measureString("abc", failed.get(), {5, 6, 0, 0});
        // Only the size is checked here; the box origin for a failed font is not tested.
        EXPECT_EQ(box.Width, 0.0f);
        EXPECT_EQ(box.Height, 0.0f);
        g.drawString("abc", failed.get(), {0, 0, 0, 0}, nullptr, &white);
    }
    // None of the three failed draws reached the surface's trace.
    EXPECT_TRUE(trace.items.empty());
    // A null font measures as zero width as well, without a crash.
    const RectF none = g.measureString("abc", nullptr, {0, 0, 0, 0});
    EXPECT_EQ(none.Width, 0.0f);
    const auto bold = MakeFont("Arial", 10, FontStyleBold);
    // Bold must measure wider than plain for the same text and size.
    EXPECT_GT(g.measureString("Wide words", bold.get(), {0, 0, 0, 0}).Width,
              g.measureString("Wide words", plain.get(), {0, 0, 0, 0}).Width);
}

TEST(TextTest, ChineseTextRendersInTheSubstitutedFamily) {
    Surface s(200, 60);
    {
        Graphics g(s);
        // Antialiased text gives blended pixels, so the count below covers both full and partial
        // ink.
        g.setTextRenderingHint(TextRenderingHint::AntiAlias);
        const auto song = MakeFont(QString::fromUtf8("宋体"), 16);
        ASSERT_TRUE(song);
        const QString text = QString::fromUtf8("宋体中文");
        const RectF box = g.measureString(text, song.get(), {0, 0, 0, 0});
        EXPECT_GT(box.Width, 40.0f);
        SolidBrush white(kWhite);
        g.drawString(text, song.get(), {10, 10, 0, 0}, nullptr, &white);
    }
    // Four glyphs at 16 points should change well over 100 pixels if the substituted family really
    // drew them.
    EXPECT_GT(ChangedPixels(s), 100);
    test::WriteSnapshot(s.image(), "draw_text_chinese");
}

// A drawing repeated pass after pass under a Keep (here smoothed text, which blends with what
// lies under it) is put back where it would come out the same: the surface that keeps it matches,
// pass by pass, one that draws it every time, and its damage covers every pixel the drawing
// changed. The passes change the ground under it, its colour, its place and a pixel inside it.
TEST(TextTest, KeptDrawingsGiveTheBytesOfDrawingThem) {
    struct Pass {
        ArgbColor ground, colour;
        float x;
        bool scribble; // a pixel inside the text written before it
        bool putBack;  // the kept surface puts the text back
    };
    constexpr ArgbColor kBlue = 0xFF203060, kRed = 0xFFD62728;
    // Expected put-backs: a key and ground must repeat before the pixels are reused, as in passes
    // 3 and 4. Pass 5 keeps the key but changes the ground, so the Keep must notice it without the
    // key. Passes 7 and 11 change the key, and pass 10 changes a pixel under the text; none of
    // these may put back.
    const Pass passes[] = {
        {kBlack, kWhite, 10, false, false}, // first: seen
        {kBlack, kWhite, 10, false, false}, // second: its damage learnt
        {kBlack, kWhite, 10, false, false}, // third: its pixels kept
        {kBlack, kWhite, 10, false, true},  {kBlack, kWhite, 10, false, true},
        {kBlue, kWhite, 10, false, false},  // another ground
        {kBlue, kWhite, 10, false, true},   {kBlue, kRed, 10, false, false}, // another colour
        {kBlack, kWhite, 10, false, false}, {kBlack, kWhite, 10, false, true},
        {kBlack, kWhite, 10, true, false},  // a pixel under the text changed
        {kBlack, kWhite, 11, false, false}, // elsewhere
    };
    const auto font = MakeFont("Arial", 10);
    ASSERT_TRUE(font);
    Surface kept(80, 40), drawn(80, 40);
    for (std::size_t i = 0; i < std::size(passes); ++i) {
        const Pass& p = passes[i];
        // putBacks() is a process-wide counter, so only its rise during this pass is compared.
        const std::uint64_t before = Graphics::Keep::putBacks();
        // Both surfaces go through identical steps, so any byte difference comes from keeping
        // rather than drawing.
        for (Surface* s : {&kept, &drawn}) {
            Graphics g(*s);
            g.setTextRenderingHint(TextRenderingHint::AntiAlias);
            SolidBrush ground(p.ground), colour(p.colour), mark(kRed);
            // The ground is refilled every pass, so each pass starts from a known picture whatever
            // the last pass left.
            g.fillRectangleI(&ground, {0, 0, 80, 40});
            // (14, 16) lies inside the text's ink at x = 10, so a kept copy taken over the old
            // pixel would no longer match.
            if (p.scribble) g.fillRectangleI(&mark, {14, 16, 1, 1});
            // Damage is cleared after the ground and the scribble, so what is left comes only from
            // the text or its put-back.
            s->resetDamage();
            const auto text = [&] {
                g.drawString("12.5", font.get(), {p.x, 10, 0, 0}, nullptr, &colour);
            };
            if (s == &drawn) {
                text();
                continue;
            }
            // The key holds only the colour and the exact bit pattern of x; bit_cast keeps 10.0f
            // and 11.0f distinct. The ground and the scribble are not in it.
            const std::uint64_t key[] = {std::uint64_t(p.colour), std::bit_cast<std::uint32_t>(p.x)};
            // The Keep lives until the end of this loop body, so it is still in scope while the
            // text is drawn.
            const Graphics::Keep keep(g, key);
            // When putBack() returns false, the text is drawn normally under the Keep.
            if (!keep.putBack()) text();
        }
        // Exactly one put-back on the passes marked putBack, and none on the others.
        EXPECT_EQ(Graphics::Keep::putBacks() - before, p.putBack ? 1u : 0u) << "pass " << i;
        const QImage& a = std::as_const(kept).image();
        // Byte-for-byte equality with the surface that always draws, on every pass.
        ASSERT_EQ(a, std::as_const(drawn).image()) << "pass " << i;
        int changed = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) {
                // Pixels still at the ground colour, and the scribbled pixel, are skipped; every
                // other pixel was changed by the text and must lie inside the damage.
                if (PixelAt(kept, x, y) == p.ground || (p.scribble && x == 14 && y == 16)) continue;
                ++changed;
                EXPECT_TRUE(kept.damage().holds(QRect(x, y, 1, 1)))
                    << "pass " << i << " at " << x << "," << y;
            }
        // More than 20 inked pixels, so a pass that drew nothing could not pass the damage check
        // vacuously.
        EXPECT_GT(changed, 20) << "pass " << i;
    }
}

TEST(TextTest, MeasureWithoutWidthGivesTheBoxAtTheOrigin) {
    Surface s(10, 10);
    Graphics g(s);
    const auto f = MakeFont("Arial", 10);
    // A zero-size layout is a point: the box starts at that point, here (12.5, 7).
    const RectF box = g.measureString("Hello", f.get(), {12.5f, 7, 0, 0});
    EXPECT_EQ(box.X, 12.5f);
    EXPECT_EQ(box.Y, 7.0f);
    EXPECT_GT(box.Width, 20.0f);
    const RectF two = g.measureString("Hello\nHello", f.get(), {0, 0, 0, 0});
    // Two lines are twice one line's height; the width is that of the wider line.
    EXPECT_NEAR(two.Height, 2 * box.Height, 0.5);
    EXPECT_NEAR(two.Width, box.Width, 0.01);
    // "\r\n" counts as one line break, not two.
    const RectF crlf = g.measureString("Hello\r\nHello", f.get(), {0, 0, 0, 0});
    EXPECT_NEAR(crlf.Height, two.Height, 0.01);
    // Without width, centring puts the text's middle on the point.
    StringFormat centre{StringAlignment::Center, StringAlignment::Center};
    // With a zero-size layout, centring on both axes puts the box's middle on (100, 50).
    const RectF c = g.measureString("Hello", f.get(), {100, 50, 0, 0}, &centre);
    EXPECT_NEAR(c.X + c.Width / 2, 100, 0.01);
    EXPECT_NEAR(c.Y + c.Height / 2, 50, 0.01);
    // An empty string measures as zero width.
    EXPECT_EQ(g.measureString("", f.get(), {3, 4, 0, 0}).Width, 0.0f);
}

TEST(TextTest, TextWrapsAtWordsInTheLayoutWidthAndAligns) {
    Surface s(10, 10);
    Graphics g(s);
    const auto f = MakeFont("Arial", 10);
    const QString text = "one two three four five six seven eight nine ten";
    // One line's height, used to show that the long text wrapped onto more than three lines.
    const RectF line = g.measureString("one", f.get(), {0, 0, 0, 0});
    const RectF layout{20, 30, 100, 200};
    struct Case {
        StringAlignment align, lineAlign;
    };
    const Case cases[] = {{StringAlignment::Near, StringAlignment::Near},
                          {StringAlignment::Center, StringAlignment::Center},
                          {StringAlignment::Far, StringAlignment::Far}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        StringFormat fmt{c.align, c.lineAlign};
        const RectF box = g.measureString(text, f.get(), layout, &fmt);
        EXPECT_LE(box.Width, 100.0f);
        EXPECT_GT(box.Height, 3 * line.Height); // wrapped onto several lines
        EXPECT_LT(box.Height, 200.0f);
        // Slack is what the box leaves of the 100 x 200 layout. Near takes none of it, Center half
        // and Far all; for example, a 94-pixel-wide centred box starts at X = 20 + 3.
        const float slackX = 100 - box.Width, slackY = 200 - box.Height;
        const float share = c.align == StringAlignment::Near     ? 0
                            : c.align == StringAlignment::Center ? 0.5f
                                                                 : 1;
        // The widest line sets the box width, so the whole box shifts by the alignment's share,
        // within 0.6 pixel.
        EXPECT_NEAR(box.X - 20, slackX * share, 0.6); // the widest line decides the box
        EXPECT_NEAR(box.Y - 30, slackY * share, 0.01);
    }
    // A bounded height cuts the box.
    const RectF cut = g.measureString(text, f.get(), {0, 0, 100, 20});
    EXPECT_LE(cut.Height, 20.0f);
}

TEST(TextTest, DrawStringRecordsTheTextAndStaysInsideABoundedLayout) {
    Surface s(120, 60);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        const auto f = MakeFont("Arial", 20, FontStyleBold);
        SolidBrush white(kWhite);
        StringFormat fmt{StringAlignment::Center, StringAlignment::Near};
        // Bold 20-point text is far wider than the 50 x 20 layout, so both wrapping and clipping
        // come into play.
        g.drawString("clipped text that is long", f.get(), {10, 10, 50, 20}, &fmt, &white);
    }
    // The trace records one text item carrying the text, font, alignment, layout and brush colour
    // as passed.
    ASSERT_EQ(trace.texts().size(), 1u);
    const TraceItem& t = *trace.texts()[0];
    EXPECT_EQ(t.text, "clipped text that is long");
    EXPECT_EQ(t.fontFamily, "Arial");
    EXPECT_EQ(t.fontPoints, 20.0f);
    EXPECT_EQ(t.fontStyle, FontStyleBold);
    EXPECT_EQ(t.align, StringAlignment::Center);
    EXPECT_EQ(t.layout, (RectF{10, 10, 50, 20}));
    EXPECT_EQ(t.colors, (std::vector<ArgbColor>{kWhite}));
    EXPECT_GT(ChangedPixels(s), 20);
    // Every pixel outside x 10..59 and y 10..29 must still be black, so the bounded layout also
    // clips the ink.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            if (x < 10 || x >= 60 || y < 10 || y >= 30) {
                ASSERT_EQ(PixelAt(s, x, y), kBlack) << x << "," << y;
            }
}

TEST(TextTest, TextHintsSwitchAntialiasing) {
    struct Case {
        TextRenderingHint hint;
        bool aa;
    };
    // SystemDefault and both single-bit hints must give only black and white pixels; the
    // antialiased and ClearType hints must give at least one blended pixel.
    const Case cases[] = {{TextRenderingHint::SystemDefault, false},
                          {TextRenderingHint::SingleBitPerPixelGridFit, false},
                          {TextRenderingHint::SingleBitPerPixel, false},
                          {TextRenderingHint::AntiAliasGridFit, true},
                          {TextRenderingHint::AntiAlias, true},
                          {TextRenderingHint::ClearTypeGridFit, true}};
    for (const Case& c : cases) {
        Surface s(120, 40);
        {
            Graphics g(s);
            g.setTextRenderingHint(c.hint);
            const auto f = MakeFont("Arial", 14);
            SolidBrush white(kWhite);
            g.drawString("Round o's", f.get(), {2, 2, 0, 0}, nullptr, &white);
        }
        int partial = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x) {
                const ArgbColor p = PixelAt(s, x, y);
                // A pixel that is neither the black ground nor the white ink is a blended edge.
                partial += p != kBlack && p != kWhite;
            }
        EXPECT_EQ(partial > 0, c.aa) << static_cast<int>(c.hint);
    }
}

TEST(TextTest, PrintTargetsScaleFontsToTheirResolution) {
    test::TempDir dir;
    const QString file = dir.file("page.pdf");
    {
        QPdfWriter pdf(file);
        // At 300 dpi, the page's measurements should be 300 / 96, about 3.125 times those on
        // screen.
        pdf.setResolution(300);
        // A Surface over a paint device rather than an image, which isImage() reports as false.
        Surface page(&pdf, 300, 300);
        EXPECT_FALSE(page.isImage());
        Surface screen(10, 10);
        const auto f = MakeFont("Arial", 12);
        RectF onPage, onScreen;
        {
            Graphics g(page);
            onPage = g.measureString("Scaled", f.get(), {0, 0, 0, 0});
            SolidBrush black(kBlack);
            g.drawString("Scaled", f.get(), {100, 100, 0, 0}, nullptr, &black);
        }
        {
            Graphics g(screen);
            onScreen = g.measureString("Scaled", f.get(), {0, 0, 0, 0});
        }
        EXPECT_NEAR(onPage.Width / onScreen.Width, 300.0 / 96, 0.15);
        EXPECT_NEAR(onPage.Height / onScreen.Height, 300.0 / 96, 0.15);
        // The page is finished while the writer still exists; the file is read after both go out
        // of scope.
        page.finish();
    }
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The written file must start with the PDF header.
    EXPECT_TRUE(out.read(5).startsWith("%PDF"));
}

// Layouts are kept between calls: a text drawn again in another font, size, rectangle or
// alignment comes out as that one, and the first one's pixels come back with it.
TEST(TextTest, KeptLayoutsFollowTheirTextFontAndPlace) {
    const auto sans = MakeFont("Liberation Sans", 14), serif = MakeFont("Liberation Serif", 14),
               big = MakeFont("Liberation Sans", 20);
    ASSERT_TRUE(sans && serif && big);
    SolidBrush white(kWhite);
    // Each call draws on a fresh black surface and returns a copy of its image, so images from
    // earlier calls cannot change.
    const auto draw = [&](const QString& text, const Font& f, RectF r, StringAlignment a) {
        Surface s(120, 40);
        s.image().fill(QColor::fromRgba(QRgb(0xFF000000u)));
        Graphics g(s);
        StringFormat fmt;
        fmt.align = a;
        g.drawString(text, &f, r, &fmt, &white);
        return s.image().copy();
    };
    const RectF at{4, 4, 0, 0}, wide{4, 4, 110, 30};
    const QImage first = draw("Label 12", *sans, at, StringAlignment::Near);
    // Each image changes one thing from the first call: the text, the family, the size, or the
    // rectangle and alignment.
    const QImage shapes[] = {draw("Label 13", *sans, at, StringAlignment::Near),
                             draw("Label 12", *serif, at, StringAlignment::Near),
                             draw("Label 12", *big, at, StringAlignment::Near),
                             draw("Label 12", *sans, wide, StringAlignment::Center),
                             draw("Label 12", *sans, wide, StringAlignment::Far)};
    for (const QImage& other : shapes)
        EXPECT_NE(other, first);
    // Drawing the first call's arguments again must reproduce its pixels exactly, even after the
    // other layouts were made.
    EXPECT_EQ(draw("Label 12", *sans, at, StringAlignment::Near), first);

    Surface s(120, 40);
    Graphics g(s);
    // A draw between two measures must not change the measured box.
    const RectF before = g.measureString("Label 12", sans.get(), at, nullptr);
    g.drawString("Label 12", sans.get(), at, nullptr, &white);
    const RectF after = g.measureString("Label 12", sans.get(), at, nullptr);
    EXPECT_EQ(before.Width, after.Width);
    EXPECT_EQ(before.Height, after.Height);
    // A different size of the same text must measure differently.
    EXPECT_GT(g.measureString("Label 12", big.get(), at, nullptr).Width, before.Width);

    // A kept layout owns its text: characters the caller lent (a literal of a library that is
    // unloaded later, here a buffer written over) neither crash a later look-up nor pass for
    // the text written over them.
    char16_t lent[] = u"WWWW";
    // fromRawData does not copy, so the measured string still points into lent.
    const RectF wide4 = g.measureString(QString::fromRawData(reinterpret_cast<QChar*>(lent), 4),
                                        sans.get(), at, nullptr);
    // lent now reads "iiii"; measuring "iiii" must not pick up the layout made for "WWWW".
    std::copy_n(u"iiii", 4, lent);
    const RectF narrow4 = g.measureString(QStringLiteral("iiii"), sans.get(), at, nullptr);
    // Four i's are well under half the width of four W's in this font.
    EXPECT_LT(narrow4.Width, wide4.Width / 2);
}

// A kept layout owns its text: characters the caller lends (a library's literal, gone with the
// library) may change or vanish after the measure without touching what is kept.
TEST(TextTest, KeptLayoutsOwnTheirText) {
    const auto sans = MakeFont("Liberation Sans", 14);
    ASSERT_TRUE(sans);
    Surface s(120, 40);
    Graphics g(s);
    const RectF at{4, 4, 0, 0};
    // "iiii" is measured at another origin, so its width comes from a layout separate from the one
    // at `at`.
    const float narrow = g.measureString(QStringLiteral("iiii"), sans.get(), {8, 8, 0, 0}).Width;
    auto lent = std::make_unique<char16_t[]>(4);
    std::fill_n(lent.get(), 4, u'W');
    // borrowed reads the heap buffer in place.
    const QString borrowed = QString::fromRawData(reinterpret_cast<QChar*>(lent.get()), 4);
    const float wide = g.measureString(borrowed, sans.get(), at).Width;
    ASSERT_GT(wide, narrow);
    // The borrowed characters change after the measure, without the layout being told.
    std::fill_n(lent.get(), 4, u'i');
    // "iiii" at `at` must give the width measured at (8, 8); the width does not depend on the
    // origin.
    EXPECT_EQ(g.measureString(QStringLiteral("iiii"), sans.get(), at).Width, narrow);
    // A fresh "WWWW" must still find the width measured through the buffer before it was
    // overwritten.
    EXPECT_EQ(g.measureString(QString(4, u'W'), sans.get(), at).Width, wide);
}

// A kept layout holds no data of the caller's text: a control library's literals go when the
// library is unloaded and their memory is used again, and a later lookup must neither read it
// nor find the old layout under the new content.
TEST(TextTest, KeptLayoutsKeepNoDataOfTheCallersText) {
    const auto font = MakeFont("Liberation Sans", 14);
    ASSERT_TRUE(font);
    const QString label = QStringLiteral("Label 12"), wide = QStringLiteral("WWWWWWWW");
    // The buffer holds a copy of the label's characters, and raw data is later built over it.
    std::vector<QChar> buffer(label.begin(), label.end());
    Surface s(120, 40);
    Graphics g(s);
    const RectF at{4, 4, 0, 0};
    const RectF first =
        g.measureString(QString::fromRawData(buffer.data(), qsizetype(buffer.size())),
                        font.get(), at, nullptr);
    // Both texts have 8 characters, so the buffer keeps its length and only its content changes.
    std::copy(wide.begin(), wide.end(), buffer.begin());
    // The wide text is measured at another origin, so its width cannot come from anything kept at
    // `at`.
    const RectF elsewhere = g.measureString(wide, font.get(), {5, 4, 0, 0}, nullptr);
    ASSERT_GT(elsewhere.Width, first.Width);
    // At `at`, the wide text must measure as wide, not as the label kept there through the buffer.
    EXPECT_EQ(g.measureString(wide, font.get(), at, nullptr).Width, elsewhere.Width);
    // The label itself still gets its first width after the buffer was overwritten.
    EXPECT_EQ(g.measureString(label, font.get(), at, nullptr).Width, first.Width);
}

} // namespace
} // namespace vgk
