// The smoothed one-pixel stroke written straight into an image, held against the painter's own
// stroke of the same path byte for byte: outlines of curves and of fractional points, closed and
// open, turned, under no clip, a rectangle, a round pixel region and a ring, in opaque and
// translucent pens; and what it leaves to the painter.
#include "platform/draw/draw_internal.h"
#include "platform/draw/hairline.h"
#include "tests/support/probes.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace vgk {
namespace {

constexpr int W = 160, H = 150;

// A background with every channel varying, some of it translucent, none of it repeating soon.
QImage Backdrop() {
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    std::uint32_t s = 12345;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            s = s * 1103515245u + 12345u;
            const int a = (s >> 24) % 3 == 0 ? int(s >> 16) & 0xFF : 0xFF;
            const QColor c =
                QColor::fromRgb(int(s >> 8) & 0xFF, int(s >> 13) & 0xFF, int(s >> 3) & 0xFF, a);
            img.setPixel(x, y, qPremultiply(c.rgba()));
        }
    return img;
}

using test::FirstDifference;

// A gear of `arcs` arcs about (cx, cy): outer and inner arcs in turn, as the knob builds one.
QPainterPath Gear(double cx, double cy, double r, double depth, int arcs) {
    QPainterPath p;
    const QRectF outer(cx - r, cy - r, 2 * r, 2 * r);
    const QRectF inner = outer.adjusted(depth, depth, -depth, -depth);
    const double s = 360.0 / arcs;
    for (int i = 0; i < arcs; i += 2) {
        p.arcTo(inner, s * i + 270 - s / 2, s);
        p.arcTo(outer, s * (i + 1) + 270 - s / 2, s);
    }
    p.closeSubpath();
    return p;
}

QPainterPath Turned(const QPainterPath& p, double cx, double cy, double degrees) {
    QTransform t;
    t.translate(cx, cy);
    t.rotate(degrees);
    t.translate(-cx, -cy);
    return t.map(p);
}

struct Outline {
    const char* name;
    std::function<QPainterPath()> build;
};

const Outline kOutlines[] = {
    {"gear of 72", [] { return Gear(80.3, 74.6, 62.5, 2, 72); }},
    {"gear of 72 turned", [] { return Turned(Gear(80, 75, 62, 2, 72), 80, 75, 17.3); }},
    {"gear of 12 turned", [] { return Turned(Gear(79.5, 70.5, 55, 3, 12), 80, 70, -101.7); }},
    {"ellipse",
     [] {
         QPainterPath p;
         p.addEllipse(QRectF(12.37, 20.81, 131.2, 97.45));
         return p;
     }},
    {"star of fractional points",
     [] {
         QPainterPath p;
         for (int k = 0; k < 10; ++k) {
             const double a = k * 3.14159265358979 / 5, r = k % 2 ? 22.3 : 66.1;
             const QPointF q(80.21 + r * std::sin(a), 74.77 - r * std::cos(a));
             k == 0 ? p.moveTo(q) : p.lineTo(q);
         }
         p.closeSubpath();
         return p;
     }},
    {"open, short and long chords both ways",
     [] {
         QPainterPath p;
         p.moveTo(10.2, 10.9);
         for (const QPointF q : {QPointF(10.7, 11.1), QPointF(150.4, 13.6), QPointF(149.9, 140.2),
                                 QPointF(149.95, 140.21), QPointF(20.6, 139.3), QPointF(21.1, 30.8),
                                 QPointF(90.02, 95.51), QPointF(88.7, 20.4)})
             p.lineTo(q);
         return p;
     }},
    {"open curves and a lone move",
     [] {
         QPainterPath p;
         p.moveTo(5.5, 140.25);
         p.cubicTo(40.1, 0.2, 120.7, 149.3, 155.2, 8.9);
         p.moveTo(30.4, 60.6);
         p.quadTo(80.8, 130.1, 130.3, 60.2);
         p.moveTo(77.7, 77.7);
         return p;
     }},
    {"across the edges",
     [] {
         QPainterPath p;
         p.moveTo(-0.8, -0.6);
         p.lineTo(W + 0.7, 3.4);
         p.lineTo(W - 3.2, H + 0.9);
         p.lineTo(-0.3, H - 0.4);
         p.closeSubpath();
         return p;
     }},
};

enum class Cut { None, Rect, Round, Ring };

TEST(HairlineTest, GivesThePaintersBytes) {
    const std::uint32_t colors[] = {0xFF2050D0u, 0x60000000u, 0xB3FFE0A0u};
    const QRect box(25, 18, 100, 90);
    const QRegion round(QRect(8, 6, 140, 132), QRegion::Ellipse);
    // Rows that the hole splits in two.
    const QRegion ring = round.subtracted(QRegion(QRect(40, 35, 80, 75), QRegion::Ellipse));
    for (const Outline& o : kOutlines) {
        const QPainterPath path = o.build();
        for (const std::uint32_t color : colors)
            for (const float width : {1.f, 0.f})
                for (const QPointF shift : {QPointF(0.5, 0.5), QPointF(0, 0), QPointF(-2.3, 1.75)})
                    for (const Cut cut : {Cut::None, Cut::Rect, Cut::Round, Cut::Ring}) {
                        SCOPED_TRACE(::testing::Message()
                                     << o.name << " colour " << std::hex << color << std::dec
                                     << " width " << width << " shift " << shift.x() << ","
                                     << shift.y() << " cut " << int(cut));
                        const QTransform toDevice = QTransform::fromTranslate(shift.x(), shift.y());
                        QImage painter = Backdrop(), own = Backdrop();
                        {
                            QPainter p(&painter);
                            p.setRenderHint(QPainter::Antialiasing);
                            if (cut == Cut::Rect) p.setClipRect(box);
                            if (cut == Cut::Round) p.setClipRegion(round);
                            if (cut == Cut::Ring) p.setClipRegion(ring);
                            p.setTransform(toDevice);
                            QPen pen(QColor::fromRgba(color));
                            pen.setWidthF(width);
                            pen.setCapStyle(Qt::FlatCap);
                            p.strokePath(path, pen);
                        }
                        // Taken whenever the points lie within a pixel of the image.
                        const QRectF reach = toDevice.map(path).controlPointRect();
                        const bool inside = reach.left() >= -1 && reach.right() <= W + 1 &&
                                            reach.top() >= -1 && reach.bottom() <= H + 1;
                        EXPECT_EQ(detail::strokeHairline(
                                      own, path, toDevice,
                                      detail::paintedPremultiplied(ArgbFromBits(color)),
                                      cut == Cut::Rect ? box : own.rect(),
                                      cut == Cut::Round  ? &round
                                      : cut == Cut::Ring ? &ring
                                                         : nullptr),
                                  inside);
                        if (inside) {
                            EXPECT_EQ(FirstDifference(painter, own), "");
                        }
                    }
    }
}

// Under transforms that turn or scale the writer takes the pen's width: a pen of width 0 is
// walked whatever the affine transform, a wider one while the transform scales alike both ways
// and leaves it a pixel wide or less, at the strength the painter gives it (a turn of 10 or
// 200.5 degrees leaves the scale a hair under 1, a strength of 255 in 256ths). Where it draws,
// the bytes are the painter's; where it does not, the image is left as it was.
TEST(HairlineTest, GivesThePaintersBytesUnderTurnsAndScales) {
    const auto about = [](double degrees, double sx, double sy, double shear) {
        QTransform t = QTransform::fromTranslate(-80, -75);
        QTransform r;
        r.rotate(degrees);
        t = t * r * QTransform(sx, 0, shear, sy, 0, 0) * QTransform::fromTranslate(80, 75);
        return t * QTransform::fromTranslate(0.5, 0.5);
    };
    struct Turn {
        const char* name;
        QTransform toDevice;
        bool even;    // turns and scales alike both ways
        double scale; // the larger stretch
    };
    const Turn turns[] = {
        {"turned 28.84", about(28.836591896174127, 1, 1, 0), true, 1},
        {"turned 10", about(10, 1, 1, 0), true, 1},
        {"turned 200.5", about(200.5, 1, 1, 0), true, 1},
        {"turned -101.7", about(-101.7, 1, 1, 0), true, 1},
        {"turned 90", about(90, 1, 1, 0), true, 1},
        {"scaled 0.6", QTransform::fromScale(0.6, 0.6) * QTransform::fromTranslate(20.5, 15.5),
         true, 0.6},
        {"turned 33 and scaled 0.7", about(33, 0.7, 0.7, 0), true, 0.7},
        {"scaled 1.2 and turned 12", about(12, 1.2, 1.2, 0), true, 1.2},
        {"stretched across", about(0, 1.3, 0.8, 0), false, 1.3},
        {"sheared", about(15, 1, 1, 0.25), false, 1.1},
    };
    const std::uint32_t colors[] = {0xFF2050D0u, 0x60000000u, 0xB3FFE0A0u};
    const QRect box(25, 18, 100, 90);
    const QRegion round(QRect(8, 6, 140, 132), QRegion::Ellipse);
    const QRegion ring = round.subtracted(QRegion(QRect(40, 35, 80, 75), QRegion::Ellipse));
    for (const Outline& o : kOutlines) {
        const QPainterPath path = o.build();
        for (const Turn& turn : turns)
            for (const std::uint32_t color : colors)
                for (const double width : {1.0, 0.0, 0.5})
                    for (const Cut cut : {Cut::None, Cut::Rect, Cut::Round, Cut::Ring}) {
                        SCOPED_TRACE(::testing::Message()
                                     << o.name << ", " << turn.name << ", colour " << std::hex
                                     << color << std::dec << " width " << width << " cut "
                                     << int(cut));
                        QImage painter = Backdrop(), own = Backdrop();
                        {
                            QPainter p(&painter);
                            p.setRenderHint(QPainter::Antialiasing);
                            if (cut == Cut::Rect) p.setClipRect(box);
                            if (cut == Cut::Round) p.setClipRegion(round);
                            if (cut == Cut::Ring) p.setClipRegion(ring);
                            p.setTransform(turn.toDevice);
                            QPen pen(QColor::fromRgba(color));
                            pen.setWidthF(width);
                            pen.setCapStyle(Qt::FlatCap);
                            p.strokePath(path, pen);
                        }
                        const QRectF reach = turn.toDevice.map(path).controlPointRect();
                        const bool inside = reach.left() >= -1 && reach.right() <= W + 1 &&
                                            reach.top() >= -1 && reach.bottom() <= H + 1;
                        const bool walked =
                            width == 0 || (turn.even && width * turn.scale <= 1 + 1e-9);
                        const QImage before = own;
                        const bool drawn = detail::strokeHairline(
                            own, path, turn.toDevice,
                            detail::paintedPremultiplied64(ArgbFromBits(color)),
                            cut == Cut::Rect ? box : own.rect(),
                            cut == Cut::Round  ? &round
                            : cut == Cut::Ring ? &ring
                                               : nullptr,
                            width, cut == Cut::Rect);
                        EXPECT_EQ(drawn, inside && walked);
                        EXPECT_EQ(FirstDifference(drawn ? painter : before, own), "");
                    }
    }
}

// What the writer does not draw it leaves untouched, for the painter: a transform that turns or
// stretches, another image format, points beyond a pixel off the image or no numbers.
TEST(HairlineTest, LeavesOtherStrokesAlone) {
    const QPainterPath gear = Gear(80, 75, 60, 2, 72);
    QPainterPath far;
    far.moveTo(10, 10);
    far.lineTo(W + 1.5, 20);
    QTransform turned;
    turned.rotate(10);
    struct Case {
        const char* name;
        QPainterPath path;
        QTransform toDevice;
        QImage::Format format;
    };
    const Case cases[] = {
        {"turned", gear, turned, QImage::Format_ARGB32_Premultiplied},
        {"stretched", gear, QTransform::fromScale(1.5, 1), QImage::Format_ARGB32_Premultiplied},
        {"not premultiplied", gear, QTransform(), QImage::Format_ARGB32},
        {"beyond the edge", far, QTransform(), QImage::Format_ARGB32_Premultiplied},
        {"no number", gear, QTransform::fromTranslate(std::nan(""), 0),
         QImage::Format_ARGB32_Premultiplied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Backdrop().convertToFormat(c.format);
        const QImage before = image;
        EXPECT_FALSE(
            detail::strokeHairline(image, c.path, c.toDevice, 0xFF000000u, image.rect(), nullptr));
        EXPECT_EQ(FirstDifference(image, before), "");
    }
}

} // namespace
} // namespace vgk
