// Surface damage: every kind of drawing call, under transforms, clips and either smoothing,
// changes only pixels inside the damage it records; the doors that hand out the pixels damage
// the whole surface, reading does not.
#include "platform/draw/draw.h"
#include "platform/surface/surface.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vgk {
namespace {

// The drawings lie about the top left 120 x 100 pixels (some reach beyond); the surface is larger
// so that a damage of the whole surface shows.
constexpr int W = 360, H = 300;

// A checker of two colours no drawing below gives, the damage reset.
void Sentinel(Surface& s) {
    QImage& img = s.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, ((x + y) & 1) ? 0xFF13572Au : 0xFF2A1357u);
    s.resetDamage();
}

// True if the damage covers the whole surface or any of its rectangles contains the pixel.
bool Damaged(const Damage& d, int x, int y) {
    if (d.all()) return true;
    for (const QRect& r : d.rects())
        if (r.contains(x, y)) return true;
    return false;
}

// Sums rectangle areas, so overlaps count twice and a whole-surface flag adds nothing.
long long Covered(const Damage& d) {
    long long n = 0;
    for (const QRect& r : d.rects())
        n += (long long)r.width() * r.height();
    return n;
}

// Null when the family cannot be found.
std::unique_ptr<Font> MakeFont(float points, int style) {
    auto f = FontFamily::fromName(QStringLiteral("Arial"));
    return f ? std::make_unique<Font>(*f, points, style) : nullptr;
}

// A 7 x 5 opaque picture: red grows with x (0 to 216), green with y (0 to 240) and blue is fixed,
// so every pixel differs. Being opaque, its premultiplied and straight values are the same.
Image Picture() {
    QImage img(7, 5, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.setPixel(x, y, 0xFF000000u | (x * 36u << 16) | (y * 60u << 8) | 0x40u);
    return Image(img);
}

// A dense curve: many samples per pixel column, as a chart of many points draws it.
template <class Point> std::vector<Point> DenseCurve() {
    // x = -5 + i / 5 uses integer division, so each column from -5 to 114 gets five samples,
    // starting left of the surface. y swings about 50 by up to 40, with a jitter of -3 to 3.
    std::vector<Point> pts;
    for (int i = 0; i < 600; ++i)
        pts.emplace_back(-5 + i / 5, int(50 + 40 * std::sin(i / 17.0) + (i % 7) - 3));
    return pts;
}

using Draw = std::function<void(Graphics&, Surface&)>;

// A labelled drawing action; it also gets the surface, for the block copies that bypass Graphics.
struct Call {
    const char* what;
    Draw draw;
};

// The picture is static and shared by every call. The star lambda builds a fresh path each time: a
// self-crossing five-point polygon, one point above the top edge, plus an ellipse.
std::vector<Call> Calls() {
    static const Image picture = Picture();
    const auto star = [] {
        Path p;
        const PointF pts[] = {{60, -10}, {75, 60}, {10, 25}, {115, 30}, {40, 95}};
        p.addPolygon(pts);
        p.addEllipse({70, 55, 60, 50});
        return p;
    };
    return {
        {"fill path, solid",
         [=](Graphics& g, Surface&) {
             SolidBrush b(0xC0E02040);
             const Path p = star();
             g.fillPath(&b, &p);
         }},
        {"fill path, linear gradient",
         [=](Graphics& g, Surface&) {
             // TileFlipXY repeats the gradient beyond the span from (10, 10) to (50, 40), so the
             // whole path is painted.
             LineBrush b({10, 10}, {50, 40}, 0xFFFF0000, 0x8000FF00, WrapMode::TileFlipXY);
             const Path p = star();
             g.fillPath(&b, &p);
         }},
        {"fill path, path gradient",
         [=](Graphics& g, Surface&) {
             const Path p = star();
             PathGradientBrush b(p);
             b.setCenterColor(0xFFFFFF00);
             const ArgbColor around[] = {ArgbColor(0xFF0000FFu)};
             b.setSurroundColors(around);
             g.fillPath(&b, &p);
         }},
        {"stroke path, wide with sharp miters",
         [](Graphics& g, Surface&) {
             // A 9-wide pen on sharp zigzag turns gives long miter spikes past the points, which
             // the damage must still cover.
             Pen pen(0xFF20A0F0, 9);
             Path p;
             const PointF zig[] = {{15, 85}, {35, 15}, {42, 85}, {47, 15}, {100, 60}};
             p.addPolygon(zig);
             g.drawPath(&pen, &p);
         }},
        {"stroke path, dashed curve and arc",
         [](Graphics& g, Surface&) {
             Pen pen(0xFFF0A020, 3);
             pen.setDashStyle(DashStyle::DashDot);
             Path p;
             const PointF pts[] = {{5, 50}, {30, 5}, {60, 90}, {110, 40}};
             p.addCurve(pts, 0.8f);
             p.addArc({40, 30, 70, 50}, 20, 250);
             g.drawPath(&pen, &p);
         }},
        {"lines, wide and one pixel along the pixels",
         [](Graphics& g, Surface&) {
             Pen wide(0xFF804020, 7), thin(0xFF00FF80, 1), dashed(0xFF8080FF, 1);
             dashed.setDashStyle(DashStyle::Dash);
             g.drawLine(&wide, {5, 5}, {110, 70});
             // One-pixel lines on whole coordinates, along a row and a column.
             g.drawLineI(&thin, 20, 30, 100, 30);
             g.drawLineI(&thin, 64, 10, 64, 95);
             g.drawLineI(&dashed, 10, 88, 115, 88);
             g.drawLineI(&dashed, 110, 5, 110, 60);
         }},
        {"polyline",
         [](Graphics& g, Surface&) {
             Pen pen(0xFF40C040, 4);
             const QPointF pts[] = {{10, 10}, {100, 15}, {12, 22}, {90, 80}, {95, 20}};
             g.drawLines(&pen, pts);
         }},
        {"rectangles",
         [](Graphics& g, Surface&) {
             Pen pen(0xFF123456, 3);
             SolidBrush solid(0xFFFFA000);
             LineBrush grad({0, 0}, {0, 30}, 0xFF0000FF, 0xFFFF00FF, WrapMode::Tile);
             g.drawRectangleI(&pen, {8, 8, 50, 30});
             g.fillRectangleI(&solid, {70, 10, 60, 25});
             g.fillRectangleI(&grad, {20, 60, 40, 30});
         }},
        {"ellipses",
         [](Graphics& g, Surface&) {
             Pen pen(0xFF00A0A0, 2);
             SolidBrush b(0x80FF0080);
             g.drawEllipseI(&pen, {10, 10, 60, 40});
             g.fillEllipseI(&b, {60, 50, 70, 60});
         }},
        {"polygons",
         [](Graphics& g, Surface&) {
             Pen pen(0xFF6000C0, 5);
             SolidBrush b(0xFF00C060);
             const PointI tri[] = {{10, 90}, {55, 5}, {100, 90}};
             const PointI bow[] = {{30, 30}, {90, 70}, {90, 30}, {30, 70}};
             g.drawPolygonI(&pen, tri);
             g.fillPolygonI(&b, bow, FillMode::Winding);
         }},
        {"images, stretched and native",
         [](Graphics& g, Surface&) {
             g.drawImageRectI(&picture, {30, 20, 70, 45});
             // A fractional position, near the bottom right of the drawing area.
             g.drawImage(&picture, 113.5f, 96.25f);
         }},
        {"text",
         [](Graphics& g, Surface&) {
             const auto f = MakeFont(14, FontStyleRegular);
             SolidBrush b(0xFFFFFFFF);
             // A zero-sized layout rectangle at (10, 10), with descenders and wide CJK glyphs.
             g.drawString(QStringLiteral("Wg 温度 fj"), f.get(), {10, 10, 0, 0}, nullptr, &b);
         }},
        {"text, bold italic, wrapped and centred",
         [](Graphics& g, Surface&) {
             const auto f = MakeFont(16, FontStyleBold | FontStyleItalic | FontStyleUnderline);
             LineBrush b({0, 0}, {40, 0}, 0xFFFF0000, 0xFF00FFFF, WrapMode::Tile);
             StringFormat fmt{StringAlignment::Center, StringAlignment::Center};
             // 50 wide and 0 high: the text wraps at 50, and trailing spaces are kept in the
             // string.
             g.drawString(QStringLiteral("fly wide WWWW jaggy   "), f.get(), {20, 50, 50, 0}, &fmt,
                          &b);
         }},
        {"text, clipped to its rectangle",
         [](Graphics& g, Surface&) {
             const auto f = MakeFont(20, FontStyleItalic);
             SolidBrush b(0xFF40FF40);
             StringFormat fmt{StringAlignment::Far, StringAlignment::Far};
             // Two lines in a 20-high rectangle, aligned to the far corner.
             g.drawString(QStringLiteral("Jj Qq\nline two"), f.get(), {15, 40, 60, 20}, &fmt, &b);
         }},
        {"dense lines of whole points",
         [](Graphics& g, Surface&) {
             Pen pen(0xFFFFFF00, 1);
             const auto pts = DenseCurve<QPoint>();
             g.drawDenseLines(&pen, std::span<const QPoint>(pts));
         }},
        {"dense lines of points",
         [](Graphics& g, Surface&) {
             Pen pen(0xFF00FFFF, 1);
             const auto pts = DenseCurve<QPointF>();
             g.drawDenseLines(&pen, std::span<const QPointF>(pts));
         }},
        {"kept fills, made and blended",
         [](Graphics& g, Surface&) {
             // Two identical half-transparent fills with kept fills on: the second blends over the
             // first.
             g.setKeptFills(true);
             SolidBrush b(0x80FF8000);
             g.fillEllipseI(&b, {20, 15, 90, 80});
             g.fillEllipseI(&b, {20, 15, 90, 80});
         }},
        {"block copies in",
         [](Graphics&, Surface& s) {
             // The source is 90 x 90, so a copy of 80 x 80 from (5, 5) runs past its edge.
             Surface src(90, 90);
             {
                 Graphics sg(src);
                 sg.clear(0xFF806040);
             }
             BitBlt(s, 70, 60, 80, 80, src, 5, 5);
             // A destination partly left of and above the surface.
             BitBlt(s, -20, -10, 40, 30, src, 0, 0);
             // A negative destination width.
             StretchBlt(s, {100, 10, -60, 50}, src, {0, 0, 30, 20});
         }},
    };
}

// A named setting applied to a Graphics before the drawing call.
struct State {
    const char* what;
    std::function<void(Graphics&)> set;
};

std::vector<State> States() {
    // Shared by two states: clips to an ellipse region.
    const auto region = [](Graphics& g) {
        Path p;
        p.addEllipse({20, 15, 80, 60});
        const Region r(p);
        g.setClipRegion(&r);
    };
    return {
        {"plain", [](Graphics&) {}},
        {"moved by a fraction", [](Graphics& g) { g.translateTransform(13.3f, -6.6f); }},
        {"turned",
         [](Graphics& g) {
             // Appended transforms: about the point (60, 50).
             g.translateTransform(-60, -50);
             g.rotateTransform(33);
             g.translateTransform(60, 50);
         }},
        {"stretched and sheared",
         [](Graphics& g) { g.setTransform(Matrix(QTransform(1.7, 0.4, -0.5, 0.8, 10, 4))); }},
        {"clipped to a rectangle",
         [](Graphics& g) {
             // A rectangle that cuts across most of the drawings.
             g.setClipRectI({25, 20, 60, 50});
         }},
        {"clipped to a region", region},
        {"turned and clipped to a region",
         [=](Graphics& g) {
             // The clip is set first, then the turn about (60, 50).
             region(g);
             g.translateTransform(-60, -50);
             g.rotateTransform(-71);
             g.translateTransform(60, 50);
         }},
    };
}

// Every smoothing mode, state and call is combined, 2 x 7 x 18 runs. Each run uses a fresh
// checkered surface and compares it pixel by pixel with a copy taken before drawing.
TEST(SurfaceDamage, EveryChangedPixelLiesInTheDamage) {
    for (const bool smooth : {true, false})
        for (const State& state : States())
            for (const Call& call : Calls()) {
                SCOPED_TRACE(std::string(call.what) + ", " + state.what +
                             (smooth ? ", smoothed" : ", sharp"));
                Surface s(W, H);
                Sentinel(s);
                // Reading through a const surface takes no damage. The format check makes reading
                // each scanline as QRgb valid.
                const QImage before = std::as_const(s).image().copy();
                ASSERT_EQ(before.format(), QImage::Format_ARGB32_Premultiplied);
                {
                    // The Graphics is scoped so it is destroyed, and its drawing finished, before
                    // the pixels are compared.
                    Graphics g(s);
                    g.setSmoothingMode(smooth ? SmoothingMode::AntiAlias : SmoothingMode::None);
                    g.setTextRenderingHint(smooth ? TextRenderingHint::AntiAlias
                                                  : TextRenderingHint::SingleBitPerPixel);
                    state.set(g);
                    call.draw(g, s);
                }
                const QImage& after = std::as_const(s).image();
                const Damage& d = s.damage();
                int changed = 0, outside = 0;
                QPoint first;
                for (int y = 0; y < H; ++y) {
                    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
                    const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
                    for (int x = 0; x < W; ++x) {
                        // Unchanged pixels need no damage.
                        if (was[x] == is[x]) continue;
                        ++changed;
                        if (Damaged(d, x, y)) continue;
                        // Only the first pixel outside the damage is kept, for the message.
                        if (outside++ == 0) first = QPoint(x, y);
                    }
                }
                EXPECT_GT(changed, 0) << "the call drew nothing";
                EXPECT_EQ(outside, 0)
                    << "changed outside the damage, first at " << first.x() << ", " << first.y();
                // The damage stays a part of the surface: that is what it is for.
                EXPECT_FALSE(d.all());
                // Only untransformed, unclipped drawings are held to less than half the surface.
                if (std::string(state.what) == "plain") {
                    EXPECT_LT(Covered(d), (long long)W * H / 2);
                }
            }
}

// Writable access damages the whole surface; reading, copying out or an idle Graphics must leave
// the damage empty.
TEST(SurfaceDamage, DoorsToThePixelsDamageTheWholeSurfaceAndReadingNothing) {
    struct Door {
        const char* what;
        std::function<void(Surface&)> use;
        bool all;
    };
    const std::vector<Door> doors = {
        {"the writable image", [](Surface& s) { s.image(); }, true},
        {"the paint device", [](Surface& s) { s.paintDevice(); }, true},
        {"a Graphics' painter", [](Surface& s) { Graphics(s).painter(); }, true},
        {"a resize", [](Surface& s) { s.resize(W + 5, H); }, true},
        {"the image read", [](Surface& s) { (void)std::as_const(s).image().pixel(3, 3); }, false},
        {"a copy out of it",
         [](Surface& s) {
             Surface other(W, H);
             // s is only the source here, so its damage must stay empty.
             BitBlt(other, 0, 0, W, H, s, 0, 0);
         },
         false},
        {"a Graphics that draws nothing", [](Surface& s) { Graphics g(s); }, false},
    };
    for (const Door& door : doors) {
        SCOPED_TRACE(door.what);
        Surface s(W, H);
        // A new surface starts fully damaged.
        EXPECT_TRUE(s.damage().all()) << "a fresh surface";
        s.resetDamage();
        door.use(s);
        EXPECT_EQ(s.damage().all(), door.all);
        if (!door.all) {
            EXPECT_TRUE(s.damage().isEmpty());
        }
    }
    // A clear damages every pixel.
    Surface s(W, H);
    s.resetDamage();
    Graphics(s).clear(0xFF000000);
    // A clear records one rectangle of the whole surface, not the whole-surface flag.
    ASSERT_EQ(s.damage().rects().size(), 1u);
    EXPECT_EQ(s.damage().rects()[0], QRect(0, 0, W, H));
}

TEST(SurfaceDamage, RectanglesJoinWhenTheUnionCostsLittleAndWhenTheListIsFull) {
    Damage d;
    d.add(QRect(10, 10, 20, 20));
    // Covers x 10 to 29 and 30 to 34: they touch, so they merge into 10 to 34.
    d.add(QRect(30, 10, 5, 20)); // touching: one rectangle
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], QRect(10, 10, 25, 20));
    d.add(QRect(12, 12, 3, 3)); // inside
    EXPECT_EQ(d.rects().size(), 1u);
    // Joining this 2 x 200 strip would greatly enlarge the union, so it stays a second rectangle.
    d.add(QRect(20, 0, 2, 200)); // a thin stroke across it stays apart
    EXPECT_EQ(d.rects().size(), 2u);
    // Far-apart spots until the list is full, then one more: it joins, nothing is lost.
    std::vector<QRect> spots;
    // Spots 40 apart, starting at (100, 300), beyond the test surfaces: a Damage alone does not
    // clip to any size.
    for (int i = 0; i < 2 * Damage::MaxRects; ++i)
        spots.emplace_back(100 + 40 * i, 300 + 7 * i, 3, 3);
    for (const QRect& r : spots)
        d.add(r);
    // When the list is full, new spots are joined into the rectangles already held, so each spot
    // stays covered.
    EXPECT_LE(d.rects().size(), std::size_t(Damage::MaxRects));
    for (const QRect& r : spots) {
        bool held = false;
        for (const QRect& e : d.rects())
            held = held || e.contains(r);
        EXPECT_TRUE(held) << r.x();
    }
    // Lies inside the first merged rectangle.
    EXPECT_TRUE(d.holds(QRect(11, 11, 5, 5)));
    d.clear();
    EXPECT_TRUE(d.isEmpty());
}

// CopyRects against a BitBlt of each rectangle: the same pixels, whatever the rectangles (the
// destination's own damage among them), and their damage recorded.
TEST(SurfaceDamage, CopyingRectanglesGivesTheBlockCopiesPixels) {
    const std::vector<std::vector<QRect>> cases = {
        {},
        {QRect(10, 10, 50, 40)},
        // Overlapping, touching, inside one another, a thin strip across a block.
        {QRect(10, 10, 50, 40), QRect(40, 30, 50, 40), QRect(90, 30, 5, 40), QRect(20, 20, 3, 3),
         QRect(30, 0, 7, H)},
        // Beyond the surfaces and empty.
        {QRect(-5, -5, 20, 20), QRect(W - 10, H - 10, 40, 40), QRect(50, 50, 0, 9)},
        // More than a damage holds: copied one by one.
        {QRect(0, 0, 4, 4), QRect(8, 0, 4, 4), QRect(16, 0, 4, 4), QRect(24, 0, 4, 4),
         QRect(32, 0, 4, 4), QRect(40, 0, 4, 4), QRect(48, 0, 4, 4), QRect(56, 0, 4, 4),
         QRect(64, 0, 4, 4), QRect(3, 2, 60, 1)},
    };
    // 367 x 289, so every copy is limited to both sizes, and rows stop at H - 12, the last row of
    // the source.
    Surface from(W + 7, H - 11); // another size: the copies stay inside both
    {
        QImage& img = from.image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, 0xFF000000u | std::uint32_t(x * 7 + y * 131));
    }
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        Surface want(W, H), got(W, H);
        Sentinel(want);
        Sentinel(got);
        for (const QRect& r : cases[c])
            BitBlt(want, r.x(), r.y(), r.width(), r.height(), from, r.x(), r.y());
        CopyRects(got, from, cases[c]);
        // The two results must match pixel for pixel.
        EXPECT_TRUE(std::as_const(got).image() == std::as_const(want).image());
        // Each copied pixel is damage.
        for (const QRect& r : cases[c])
            for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), H - 12); ++y)
                for (int x = std::max(r.left(), 0); x <= std::min(r.right(), W - 1); ++x)
                    ASSERT_TRUE(Damaged(got.damage(), x, y)) << x << "," << y;
    }
    // The destination's damage handed in as the rectangles.
    Surface s(W, H);
    Sentinel(s);
    // Two separate fills leave damage at both places.
    Graphics(s).fillRectangleI(std::make_unique<SolidBrush>(0xFF808080).get(), RectI{5, 5, 30, 30});
    Graphics(s).fillRectangleI(std::make_unique<SolidBrush>(0xFF808080).get(),
                               RectI{200, 100, 30, 30});
    // The rectangles are copied first, because CopyRects adds damage to s and so can change the
    // list it is given.
    const std::vector<QRect> damaged(s.damage().rects().begin(), s.damage().rects().end());
    // The destination's own damage list is passed in as the rectangles.
    CopyRects(s, from, s.damage().rects());
    // Each damaged pixel inside the source's height must now match the source.
    for (const QRect& r : damaged)
        for (int y = r.top(); y <= std::min(r.bottom(), H - 12); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(std::as_const(s).image().pixel(x, y),
                          std::as_const(from).image().pixel(x, y))
                    << x << "," << y;
}

} // namespace
} // namespace vgk
