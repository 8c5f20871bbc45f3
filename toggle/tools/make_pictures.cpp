// Draws the Toggle's 43 built-in picture sets once, into <folder>/<number>.png: set n's On
// picture is number 2n, its Off picture 2n + 1. Run by hand when the pictures change:
//   build-test/bin/toggle_make_pictures toggle/pictures
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// The two colours of one hue: on is the lit colour, off the dark unlit one.
struct Hue {
    QColor on, off;
};
const Hue kRed{QColor(255, 40, 30), QColor(110, 20, 18)};
const Hue kGreen{QColor(40, 230, 60), QColor(20, 90, 30)};
const Hue kBlue{QColor(50, 120, 255), QColor(20, 40, 110)};
const Hue kYellow{QColor(255, 220, 40), QColor(120, 100, 20)};
// Draw indexes this table from 0 in this order: red, green, blue, yellow.
const Hue kHues[4] = {kRed, kGreen, kBlue, kYellow};

// ARGB32 keeps an alpha channel. The default fill is fully transparent.
QImage Blank(int w, int h, QColor back = QColor(0, 0, 0, 0)) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(back);
    return img;
}

// A glowing round lamp with a metal rim.
QImage Lamp(int size, QColor c, bool on, bool rim) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Offsetting by half a pixel puts one-pixel antialiased edges on pixel centres. For size 32
    // the rectangle spans 0.5 to 31.5.
    const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
    if (rim) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(235, 235, 235));
        g.setColorAt(1, QColor(90, 90, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r);
    }
    // With a rim the body is inset by 14% of the size (32 gives 4.48 px), which leaves a ring of
    // the metal gradient showing. Without a rim the body fills the image.
    const double inset = rim ? size * 0.14 : 0.5;
    const QRectF b = r.adjusted(inset, inset, -inset, -inset);
    // The gradient's centre is moved up and left by 18% of the body, so the bright spot sits
    // toward the top left.
    QRadialGradient rg(b.center() - QPointF(b.width() * 0.18, b.height() * 0.18), b.width() * 0.7);
    // A lit lamp gets a stronger highlight and a lighter edge than an unlit one: lighter(170)
    // against 115, darker(160) against 200.
    rg.setColorAt(0, on ? c.lighter(170) : c.lighter(115));
    rg.setColorAt(0.6, c);
    rg.setColorAt(1, c.darker(on ? 160 : 200));
    p.setPen(QPen(c.darker(250), 1));
    p.setBrush(rg);
    p.drawEllipse(b);
    p.setPen(Qt::NoPen);
    // The glint is more opaque when on (alpha 170) than when off (70).
    p.setBrush(QColor(255, 255, 255, on ? 170 : 70));
    p.drawEllipse(QRectF(b.left() + b.width() * 0.22, b.top() + b.height() * 0.15,
                         b.width() * 0.3, b.height() * 0.22));
    return img;
}

// A square LED in a dark bezel.
QImage SquareLed(int size, QColor c, bool on) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // For size 32: the bezel is 30×30 at (1,1), the face 22×22 at (5,5), and the highlight strip
    // 18×6 at (7,7).
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    QLinearGradient g(0, 4, 0, size - 4);
    g.setColorAt(0, on ? c.lighter(160) : c.lighter(110));
    g.setColorAt(1, c.darker(on ? 130 : 180));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(5, 5, size - 10, size - 10), 2, 2);
    p.setBrush(QColor(255, 255, 255, on ? 150 : 50));
    p.drawRect(QRectF(7, 7, size - 14, (size - 14) / 3.0));
    return img;
}

// A rocker or slide switch; style 0 to 4 gives the body colour and the lever form.
QImage SmallSwitch(int size, int style, bool on) {
    // Indexed by style directly, so style must be 0 to 4. Draw passes set − 13 for sets 13 to 17.
    const QColor bodies[5] = {QColor(60, 60, 60), QColor(200, 30, 30), QColor(30, 120, 200),
                              QColor(230, 230, 230), QColor(40, 150, 60)};
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(6.5, 1.5, size - 13, size - 3), 3, 3);
    const QColor body = bodies[style];
    QLinearGradient g(0, 0, size, 0);
    g.setColorAt(0, body.lighter(140));
    g.setColorAt(1, body.darker(150));
    p.setBrush(g);
    // For size 32, h is 12. The lever's top is at 4.5 when on and at 16.5 when off, and its width
    // is 13.
    const double h = (size - 8) / 2.0;
    const QRectF lever(9.5, on ? 4.5 : 4.5 + h, size - 19, h);
    // Even styles get a rounded lever, odd styles an oval one.
    if (style % 2 == 0)
        p.drawRoundedRect(lever, 2, 2);
    else
        p.drawEllipse(lever);
    p.setPen(QPen(on ? QColor(255, 255, 255) : QColor(20, 20, 20), 1.5));
    p.drawLine(QPointF(size / 2.0, lever.top() + 3), QPointF(size / 2.0, lever.bottom() - 3));
    return img;
}

// A power rocker with the I and O marks; the pressed side is shaded and the lamp lit when On.
QImage PowerSwitch(int w, int h, int style, bool on) {
    const QColor faces[5] = {QColor(200, 30, 30), QColor(40, 40, 40), QColor(30, 130, 60),
                             QColor(230, 230, 220), QColor(40, 90, 190)};
    // Draw passes styles 0 to 9. Styles 5 to 9 reuse the five faces and also get the lamp further
    // down.
    const QColor face = faces[style % 5];
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), w * 0.12, w * 0.12);
    const QRectF f(w * 0.14, h * 0.1, w * 0.72, h * 0.8);
    QLinearGradient g(0, f.top(), 0, f.bottom());
    // The gradient's ends swap between states, so the lit side changes with the rocker's position.
    g.setColorAt(0, on ? face.darker(140) : face.lighter(130));
    g.setColorAt(0.5, face);
    g.setColorAt(1, on ? face.lighter(130) : face.darker(140));
    p.setBrush(g);
    p.drawRoundedRect(f, w * 0.08, w * 0.08);
    // The pressed half lies deeper, in shade; the raised half catches the light.
    const QRectF pressed(f.left() + 1, on ? f.top() + 1 : f.center().y(), f.width() - 2,
                         f.height() / 2 - 1);
    const QRectF raised(f.left() + 1, on ? f.center().y() : f.top() + 1, f.width() - 2,
                        f.height() / 2 - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(pressed);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(raised);
    // A light face gets dark marks and a dark face light ones.
    const QColor mark = face.lightness() > 128 ? QColor(30, 30, 30) : QColor(240, 240, 240);
    // The pen width is the larger of 1.5 and w/20. For w = 64 that is 3.2.
    p.setPen(QPen(mark, std::max(1.5, w / 20.0)));
    const double cx = f.center().x();
    p.drawLine(QPointF(cx, f.top() + f.height() * 0.12), QPointF(cx, f.top() + f.height() * 0.36));
    p.setBrush(Qt::NoBrush);
    const double r = f.width() * 0.14;
    p.drawEllipse(QPointF(cx, f.bottom() - f.height() * 0.24), r, r);
    if (style >= 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(on ? QColor(255, 200, 40) : QColor(90, 80, 40));
        p.drawEllipse(QPointF(cx, f.center().y()), f.width() * 0.08, f.width() * 0.08);
    }
    return img;
}

// A round knob with a pointer, turned to the left when Off and to the right when On.
QImage KnobSwitch(int w, int h, int style, bool on) {
    const QColor caps[5] = {QColor(50, 50, 50), QColor(180, 30, 30), QColor(200, 200, 200),
                            QColor(30, 90, 170), QColor(160, 120, 40)};
    // Unlike the other shapes, the knob has an opaque background in the same face colour that main
    // flattens onto.
    QImage img = Blank(w, h, QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(w, h);
    // The knob's centre is lowered by 6% of the shorter side to leave room for the labels above.
    // For 64×64: centre (32, 35.84), R = 23.04.
    const QPointF c(w / 2.0, h / 2.0 + side * 0.06);
    const double R = side * 0.36;
    p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, side / 60)));
    // The font size is side/9 but never below 5. Side 64 gives 7.
    p.setFont(QFont(QStringLiteral("Sans"), std::max(5, int(side / 9)), QFont::Bold));
    p.drawText(QRectF(0, 0, w * 0.5, side * 0.2), Qt::AlignCenter, QStringLiteral("OFF"));
    p.drawText(QRectF(w * 0.5, 0, w * 0.5, side * 0.2), Qt::AlignCenter, QStringLiteral("ON"));
    QRadialGradient rg(c - QPointF(R * 0.3, R * 0.3), R * 1.3);
    const QColor cap = caps[style];
    rg.setColorAt(0, cap.lighter(170));
    rg.setColorAt(1, cap.darker(170));
    p.setBrush(rg);
    p.drawEllipse(c, R, R);
    p.save();
    p.translate(c);
    // The pointer is drawn straight up from the centre (negative y), so these rotations swing it
    // 45° toward the OFF or the ON label.
    p.rotate(on ? 45 : -45);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(255, 230, 60) : QColor(240, 240, 240));
    p.drawRoundedRect(QRectF(-R * 0.12, -R * 0.95, R * 0.24, R * 0.75), R * 0.1, R * 0.1);
    p.restore();
    return img;
}

// A bat-handle toggle on a plate, the lever up when On and down when Off.
QImage ToggleLever(int w, int h, int style, bool on) {
    const QColor plates[4] = {QColor(190, 190, 190), QColor(60, 60, 60), QColor(170, 40, 40),
                              QColor(40, 70, 140)};
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    QLinearGradient g(0, 0, w, 0);
    // Draw passes styles 0 to 7. Styles 4 to 7 repeat the plates with a wider bat.
    const QColor plate = plates[style % 4];
    g.setColorAt(0, plate.lighter(130));
    g.setColorAt(1, plate.darker(140));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w * 0.15, w * 0.15);
    const QPointF c(w / 2.0, h / 2.0);
    const double nut = w * 0.3;
    p.setBrush(QColor(220, 220, 220));
    p.drawEllipse(c, nut, nut);
    // For 13×26: len = 10.92 and tip = max(2, 2.08) = 2.08.
    const double len = h * 0.42, tip = std::max(2.0, w * (style >= 4 ? 0.22 : 0.16));
    const QPointF end(c.x(), on ? c.y() - len : c.y() + len);
    // A tapered bat: half-width tip*0.5 at the pivot, widening to tip at the end, which the
    // ellipse then rounds off.
    QPainterPath bat;
    bat.moveTo(c.x() - tip * 0.5, c.y());
    bat.lineTo(end.x() - tip, end.y());
    bat.lineTo(end.x() + tip, end.y());
    bat.lineTo(c.x() + tip * 0.5, c.y());
    bat.closeSubpath();
    QLinearGradient lg(c.x() - tip, 0, c.x() + tip, 0);
    lg.setColorAt(0, QColor(250, 250, 250));
    lg.setColorAt(1, QColor(120, 120, 120));
    p.setBrush(lg);
    p.drawPath(bat);
    p.drawEllipse(end, tip, tip * 0.8);
    return img;
}

// Maps each set number 1 to 43, as main passes them, to a shape, size and style.
QImage Draw(int set, bool on) {
    if (set <= 4) {
        const Hue& hue = kHues[set - 1];
        return Lamp(32, on ? hue.on : hue.off, on, true);
    }
    if (set <= 12) {
        // Sets 5 to 12 come in pairs per hue. For set 8: (8−5)/2 = 1 picks green, and (8−5)%2 = 1
        // picks the square LED.
        const Hue& hue = kHues[(set - 5) / 2];
        const QColor c = on ? hue.on : hue.off;
        return (set - 5) % 2 == 0 ? Lamp(32, c, on, false) : SquareLed(32, c, on);
    }
    if (set <= 17) return SmallSwitch(32, set - 13, on);
    if (set <= 20) {
        // These three 16-pixel lamps use only red, green and blue (sets 18, 19, 20).
        const Hue& hue = kHues[set - 18];
        return Lamp(16, on ? hue.on : hue.off, on, false);
    }
    if (set <= 30) {
        static const int sizes[10][2] = {{40, 64},  {48, 72},  {56, 80},  {64, 96}, {36, 58},
                                         {44, 66},  {52, 78},  {60, 90},  {72, 108}, {80, 120}};
        const int k = set - 21;
        // The Off picture is one pixel taller than the On picture. Set 21 gives 40×64 on and 40×65
        // off.
        return PowerSwitch(sizes[k][0], sizes[k][1] + (on ? 0 : 1), k, on);
    }
    if (set <= 35) {
        static const int sizes[5][2] = {{64, 64}, {80, 76}, {100, 96}, {128, 122}, {164, 158}};
        const int k = set - 31;
        return KnobSwitch(sizes[k][0], sizes[k][1], k, on);
    }
    static const int sizes[8][2] = {{13, 26}, {18, 36}, {24, 48}, {30, 60},
                                    {20, 40}, {26, 52}, {34, 68}, {40, 80}};
    const int k = set - 36;
    return ToggleLever(sizes[k][0], sizes[k][1], k, on);
}

} // namespace

int main(int argc, char** argv) {
    // A QGuiApplication must exist before the painters draw text, as KnobSwitch does.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: toggle_make_pictures <folder>\n");
        // Exit code 2 marks wrong usage. A failed write returns 1.
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // On is drawn before Off for each set. Set 1 writes 2.png, then 3.png.
    for (int set = 1; set <= 43; ++set)
        for (const bool on : {true, false}) {
            QImage img = Draw(set, on);
            // Icons keep their transparency; bitmaps are 24-bit on the face colour.
            if (set > 20) {
                // Converting to RGB888 drops the alpha channel. Transparent parts take the face
                // colour the picture is drawn over.
                QImage flat(img.size(), QImage::Format_RGB888);
                flat.fill(QColor(212, 208, 200));
                QPainter(&flat).drawImage(0, 0, img);
                img = flat;
            }
            const QString path = dir.filePath(QString::number(set * 2 + (on ? 0 : 1)) + ".png");
            // The first failed save ends the run, and files already written stay. The folder is
            // not created here, so a missing folder fails at once.
            if (!img.save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    return 0;
}
