// Pictures of the drawing kit for a person to look at (build folder snapshots/), with a few
// checks of what each must show.
#include "shared/drawkit.h"

#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vgk {
namespace {

using test::PixelAt;

// Opaque light grey that every snapshot picture starts from; the later checks compare pixels
// against it to tell painted from unpainted.
constexpr ArgbColor kBackground = ArgbColor(0xFFF0F0F0u);
constexpr ArgbColor kInk = ArgbColor(0xFF000000u);

// The page texts of the gradient modes.
const QString kModeNames[8] = {
    QStringLiteral("0-无"),           QStringLiteral("1-从左到右"),
    QStringLiteral("2-从上到下"),     QStringLiteral("3-中心向外发散"),
    QStringLiteral("4-左上到右下"),   QStringLiteral("5-右下到左上"),
    QStringLiteral("6-水平两侧过渡"), QStringLiteral("7-垂直两侧过渡"),
};

// Releases the pooled drawing objects before and after each test, so paths, pens and brushes taken
// from the pool by one picture do not carry over into the next one.
class DrawKitSnapshot : public ::testing::Test {
protected:
    void SetUp() override { ReleasePooledObjects(); }
    void TearDown() override { ReleasePooledObjects(); }
};

// Counts the pixels in the rectangle that differ from the colour.
int PixelsOtherThan(const Surface& s, RectI r, ArgbColor color) {
    // Walks every row from r.Y to r.Y + Height - 1 and every column likewise; a 2 x 2 rectangle
    // looks at exactly four pixels.
    int n = 0;
    for (int y = r.Y; y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x)
            n += PixelAt(s, x, y) != ArgbColor(color) ? 1 : 0;
    return n;
}

// Lays out eight columns, one per gradient mode, and four rows of shapes: rectangle, ellipse,
// rounded rectangle and rounded ring.
TEST_F(DrawKitSnapshot, EightGradientModesOnFourShapes) {
    constexpr int cellW = 130, cellH = 100, top = 24;
    // Eight cells of 130 plus a 10 px margin give 1050 px across; the 24 px label strip, four rows
    // of 100 and the margin give 434 px down.
    test::TraceCanvas canvas(8 * cellW + 10, top + 4 * cellH + 10);
    Surface& surface = canvas.surface;
    Graphics& g = canvas.g();
    g.clear(ArgbColor(kBackground));
    g.setSmoothingMode(SmoothingMode::AntiAlias);
    const auto label = StdFont::create(QStringLiteral("宋体"), 9);
    const ArgbColor c1 = ArgbColor(0xFFFFA040u), c2 = ArgbColor(0xFF203080u);

    for (int mode = 0; mode < 8; ++mode) {
        // Left edge of the column, e.g. mode 3 starts at 10 + 3 * 130 = 400.
        const int x = 10 + mode * cellW;
        // The last argument 1 centres the label on the point, here 60 px into the cell and halfway
        // down the label strip.
        DrawTextAt(g, kModeNames[mode], kInk, *label, x + (cellW - 10) / 2, top / 2, 1);
        for (int row = 0; row < 4; ++row) {
            // Each shape is 120 x 90, leaving a 10 px gap to the next cell on the right and below.
            const RectI r{x, top + row * cellH, cellW - 10, cellH - 10};
            Path* path = nullptr;
            switch (row) {
            case 0:
                path = PoolPath();
                path->addRectangleI(r);
                break;
            case 1:
                path = PoolPath();
                path->addEllipseI(r);
                break;
            case 2:
                path = RoundRectPath(r, 20);
                break;
            default:
                // The inner rectangle is inset 18 px on every side, so the hole is 84 x 54; both
                // outlines use corner radius 12.
                path = RoundRectRingPath(r, {r.X + 18, r.Y + 18, r.Width - 36, r.Height - 36}, 12);
                break;
            }
            // The rectangle places the gradient and the path is what gets filled, so the same
            // placement serves every shape in the row.
            FillPathGradient(g, path, r, c1, c2, mode);
        }
    }
    test::WriteSnapshot(surface.image(), QStringLiteral("drawkit_gradients"));

    // 8 modes times 4 shapes give 32 fills; mode 0 still counts because it fills with a solid
    // brush, while the labels are traced as text and not as fills.
    EXPECT_EQ(canvas.trace.count(TraceKind::FillPath), 32u);
    for (int mode = 0; mode < 8; ++mode) {
        const int x = 10 + mode * cellW;
        // The ring's alternate fill leaves its hole and the rounded corners unpainted.
        EXPECT_EQ(PixelAt(surface, x + 60, top + 3 * cellH + 45), ArgbColor(kBackground))
            << "ring hole, mode " << mode;
        // One pixel in from the cell's corner lies outside a radius 20 arc, so it stays
        // background.
        EXPECT_EQ(PixelAt(surface, x + 1, top + 2 * cellH + 1), ArgbColor(kBackground))
            << "rounded corner, mode " << mode;
        // The centre of the rounded rectangle must be painted in every mode, mode 0 included.
        EXPECT_NE(PixelAt(surface, x + 60, top + 2 * cellH + 45), ArgbColor(kBackground))
            << "rounded face, mode " << mode;
    }
}

TEST_F(DrawKitSnapshot, BandFills) {
    // Draws the band fill on a rectangle, an ellipse and a clipped rounded frame, side by side.
    Surface surface(460, 180);
    Graphics g(surface);
    g.clear(ArgbColor(kBackground));
    g.setSmoothingMode(SmoothingMode::AntiAlias);
    const ArgbColor shadow = ArgbColor(0xFF404040u), light = ArgbColor(0xFFE8E8E8u);

    const RectI rect{10, 10, 140, 160};
    Path* p = PoolPath();
    p->addRectangleI(rect);
    // Band width 12 px, with the shadow colour at the centre and the light colour peaking inside
    // the edge.
    FillPathBand(g, p, rect, 12, shadow, light);

    const RectI ellipse{160, 10, 140, 160};
    Path* e = PoolPath();
    e->addEllipseI(ellipse);
    FillPathBand(g, e, ellipse, 12, shadow, light);

    // The rounded frame ring: the band clipped to the ring, as a bevelled border.
    const RectI outer{310, 10, 140, 160}, inner{322, 22, 116, 136};
    // The inner rectangle is inset 12 px, the same as the band, so the visible frame is one band
    // wide.
    const Region ring(*RoundRectRingPath(outer, inner, 20));
    g.setClipRegion(&ring);
    // The whole rounded rectangle is filled, but the clip keeps only the ring, which turns the
    // band into a bevelled border.
    FillPathBand(g, RoundRectPath(outer, 20), outer, 12, shadow, light);
    g.resetClip();
    test::WriteSnapshot(surface.image(), QStringLiteral("drawkit_band"));

    // Light at half a band inside the edge, the centre colour inside the band.
    EXPECT_TRUE(test::ColorNear(PixelAt(surface, rect.X + 6, 90), ArgbColor(light), 12));
    // (80, 90) is the centre of the 140 x 160 rectangle, so only the centre colour should appear
    // there, within a tolerance of 2.
    EXPECT_TRUE(test::ColorNear(PixelAt(surface, rect.X + 70, 90), ArgbColor(shadow), 2));
    // (380, 90) lies inside the inner rectangle (322..438, 22..158), which the ring clip excludes.
    EXPECT_EQ(PixelAt(surface, 380, 90), ArgbColor(kBackground)) << "clipped out inside the ring";
}

// Draws eleven vertical and eleven horizontal lines at 0, 20, …, 200; the surface is 201 px wide
// so that the line at 200 still fits.
TEST_F(DrawKitSnapshot, OnePixelGrid) {
    Surface surface(201, 201);
    Graphics g(surface);
    g.clear(0xFFFFFFFFu);
    // A one pixel pen with smoothing left unset, so the lines should not spread into their
    // neighbours.
    Pen* pen = PoolPen(kInk, 1);
    for (int i = 0; i <= 200; i += 20) {
        g.drawLineI(pen, i, 0, i, 200);
        g.drawLineI(pen, 0, i, 200, i);
    }
    test::WriteSnapshot(surface.image(), QStringLiteral("drawkit_grid"));

    // Each line covers exactly its own column or row.
    EXPECT_EQ(PixelAt(surface, 40, 7), ArgbColor(kInk));
    // The columns on either side of the line at 40 must stay white.
    EXPECT_EQ(PixelAt(surface, 39, 7), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(surface, 41, 7), 0xFFFFFFFFu);
    // The horizontal line at 60 is checked the same way, against row 59.
    EXPECT_EQ(PixelAt(surface, 7, 60), ArgbColor(kInk));
    EXPECT_EQ(PixelAt(surface, 7, 59), 0xFFFFFFFFu);
}

// Draws Latin text in several styles, Chinese text, a caption centred in a box and a rotated
// caption; the trace lets the checks find each text.
TEST_F(DrawKitSnapshot, TextsInArialAndSongTiAndTurned) {
    test::TraceCanvas canvas(480, 300);
    Surface& surface = canvas.surface;
    Graphics& g = canvas.g();
    g.clear(0xFFFFFFFFu);
    g.setSmoothingMode(SmoothingMode::AntiAlias);
    g.setTextRenderingHint(TextRenderingHint::AntiAlias);

    const auto arial = StdFont::create(QStringLiteral("Arial"), 12);
    auto arialBold = StdFont::create(QStringLiteral("Arial"), 16);
    arialBold->put_Bold(true);
    auto arialItalic = StdFont::create(QStringLiteral("Arial"), 10);
    arialItalic->put_Italic(true);
    arialItalic->put_Underline(true);
    const auto song = StdFont::create(QStringLiteral("宋体"), 14);

    // The last argument 0 puts the text's top-left corner at the point.
    DrawTextAt(g, QStringLiteral("The quick brown fox 0123456789"), kInk, *arial, 10, 10, 0);
    DrawTextAt(g, QStringLiteral("Bold 16 pt"), ArgbColor(0xFF0000C0u), *arialBold, 10, 36, 0);
    DrawTextAt(g, QStringLiteral("Italic underlined"), ArgbColor(0xFF008000u), *arialItalic, 10, 66,
               0);
    const QString chinese = QStringLiteral("宋体：温度 25.5℃ 压力正常");
    DrawTextAt(g, chinese, ArgbColor(0xFFC00000u), *song, 10, 92, 0);

    // A centred caption in a box.
    const RectF box{10, 130, 220, 60};
    // The outline marks the same rectangle as the box, so the centred caption can be seen to sit
    // inside it.
    g.drawRectangleI(PoolPen(ArgbColor(0xFF808080u), 1), {10, 130, 220, 60});
    StringFormat centred;
    centred.align = StringAlignment::Center;
    centred.lineAlign = StringAlignment::Center;
    // Centred both across and down within the box.
    DrawTextInRect(g, QStringLiteral("居中 Centred"), kInk, *song, box, &centred);

    // A turned caption, as captions turn: about its centre (340, 160), 30 degrees anticlockwise
    // (translate to the origin, rotate, translate back, each appended).
    g.translateTransform(-340, -160);
    g.rotateTransform(-30);
    g.translateTransform(340, 160);
    // Centred on the turning point, so the text turns about its own middle.
    DrawTextAt(g, QStringLiteral("Turned 转动 -30°"), ArgbColor(0xFF800080u), *arialBold, 340, 160,
               1);
    // The transform is reset so that the small ellipse (337..343, 157..163) marks the turning
    // point without being rotated.
    g.resetTransform();
    g.drawEllipseI(PoolPen(ArgbColor(0xFFFF0000u), 1), {337, 157, 6, 6});
    test::WriteSnapshot(surface.image(), QStringLiteral("drawkit_texts"));

    // Six texts in drawing order: the four lines, the box caption, then the turned caption.
    const auto texts = canvas.trace.texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[3]->text, chinese);
    EXPECT_EQ(texts[3]->fontFamily, QStringLiteral("宋体"));
    // The Chinese line left ink where it was measured to be.
    const TextSize size = MeasureText(g, chinese, *song);
    // More than a twentieth of the measured box must hold ink, so a blank or misplaced line fails.
    EXPECT_GT(PixelsOtherThan(surface, {10, 92, size.Width, size.Height}, ArgbColor(0xFFFFFFFFu)),
              size.Width * size.Height / 20);
    // The turned text is centred on the turning point and leans upwards to the right.
    const TraceItem& turned = *texts[5];
    // The traced bounds are taken after the transform, so their centre should stay on (340, 160).
    EXPECT_NEAR(turned.bounds.center().x(), 340, 3);
    EXPECT_NEAR(turned.bounds.center().y(), 160, 3);
    // A level 16 pt line is far less than 50 px tall; the tilt of the long caption makes its box
    // taller.
    EXPECT_GT(turned.bounds.height(), 50);
    // The point 100 px to the right of the centre is mapped through the world transform: it should
    // land at 340 + 86.60 = 426.60 across and 160 - 50 = 110 down, that is up and to the right.
    const QPointF right = turned.world.map(QPointF(440, 160));
    EXPECT_NEAR(right.x(), 340 + 100 * std::cos(M_PI / 6), 0.01);
    EXPECT_NEAR(right.y(), 160 - 100 * std::sin(M_PI / 6), 0.01);
}

} // namespace
} // namespace vgk
