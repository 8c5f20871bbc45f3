#include "showcase/forms.h"

#include <QPainter>
#include <QPainterPath>

namespace vgk::showcase {

QImage ProgramIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        const int r = 15 - i * 5;
        QPolygonF d({QPointF(16, 16 - r), QPointF(16 + r, 16), QPointF(16, 16 + r),
                     QPointF(16 - r, 16)});
        p.setBrush(i % 2 ? QColor(200, 220, 255) : QColor(30, 70, 200));
        p.setPen(QColor(10, 30, 120));
        p.drawPolygon(d);
    }
    return img;
}

QImage NavIcon(int group) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (group) {
    case 0: // a clock dial
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(3, 3, 26, 26);
        p.drawLine(16, 16, 16, 7);
        p.drawLine(16, 16, 23, 16);
        break;
    case 1: // a small line chart
        p.fillRect(3, 5, 26, 22, Qt::black);
        p.setPen(QPen(Qt::green, 2));
        p.drawPolyline(QPolygon({QPoint(4, 22), QPoint(10, 14), QPoint(16, 18), QPoint(22, 8),
                                 QPoint(28, 12)}));
        break;
    case 2: // a linear scale with bands and a pointer
        p.fillRect(3, 12, 12, 6, Qt::green);
        p.fillRect(15, 12, 7, 6, Qt::yellow);
        p.fillRect(22, 12, 7, 6, Qt::red);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(18, 20), QPoint(14, 28), QPoint(22, 28)}));
        break;
    case 3: // a red lever switch
        p.fillRect(8, 18, 16, 10, Qt::darkGray);
        p.setPen(QPen(Qt::red, 4));
        p.drawLine(16, 20, 22, 5);
        break;
    case 4: // two yellow segment digits
        p.fillRect(2, 4, 28, 24, Qt::black);
        p.setPen(QPen(Qt::yellow, 2));
        for (int x : {5, 18}) {
            p.drawLine(x, 8, x + 8, 8);
            p.drawLine(x + 8, 8, x + 8, 24);
            p.drawLine(x, 16, x + 8, 16);
            p.drawLine(x, 24, x + 8, 24);
        }
        break;
    case 5: // a round knob
        p.setBrush(QColor(90, 90, 90));
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(4, 4, 24, 24);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(16, 16, 10, 8);
        break;
    case 6: // a slider
        p.fillRect(4, 15, 24, 3, Qt::black);
        p.fillRect(12, 8, 6, 17, Qt::gray);
        break;
    default: // a counter window
        p.fillRect(3, 9, 26, 14, Qt::black);
        p.setPen(Qt::white);
        p.drawText(QRect(3, 9, 26, 14), Qt::AlignCenter, QStringLiteral("123"));
        break;
    }
    return img;
}

namespace {

void Arrow(QPainter& p, QPointF from, QPointF to, const QString& text) {
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / len, d.y() / len), n(-u.y(), u.x());
    p.setBrush(QColor(200, 0, 0));
    p.drawPolygon(QPolygonF({to, to - u * 10 + n * 5, to - u * 10 - n * 5}));
    p.setPen(Qt::black);
    p.drawText(from + QPointF(-4, -4), text);
}

} // namespace

QImage IntroPicture(int which) {
    static const QSize sizes[] = {{407, 549}, {683, 451}, {425, 253}, {529, 302}};
    const QSize size = sizes[std::clamp(which, 0, 3)];
    QImage img(size, QImage::Format_ARGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    switch (which) {
    case 0: {
        p.setBrush(QColor(60, 60, 70));
        p.drawEllipse(60, 20, 280, 280);
        p.setBrush(Qt::white);
        p.drawEllipse(80, 40, 240, 240);
        p.setPen(QPen(Qt::black, 2));
        for (int i = 0; i <= 10; ++i) {
            const double a = (225 - i * 27) * M_PI / 180;
            p.drawLine(QPointF(200 + 100 * std::cos(a), 160 - 100 * std::sin(a)),
                       QPointF(200 + 115 * std::cos(a), 160 - 115 * std::sin(a)));
        }
        p.setPen(QPen(Qt::red, 4));
        p.drawLine(200, 160, 260, 90);
        Arrow(p, {20, 30}, {75, 80}, QStringLiteral("Border"));
        Arrow(p, {360, 60}, {300, 90}, QStringLiteral("Tic"));
        Arrow(p, {360, 200}, {290, 200}, QStringLiteral("Panel"));
        Arrow(p, {340, 120}, {255, 100}, QStringLiteral("Hand"));
        Arrow(p, {20, 260}, {170, 220}, QStringLiteral("Caption"));
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPie(80, 340, 360, 360, 90 * 16, 90 * 16);
        p.setPen(QPen(QColor(0, 160, 0), 8));
        p.drawArc(110, 370, 300, 300, 100 * 16, 60 * 16);
        Arrow(p, {20, 330}, {120, 440}, QStringLiteral("Annular"));
        Arrow(p, {300, 360}, {240, 420}, QStringLiteral("Mark"));
        Arrow(p, {330, 440}, {260, 500}, QStringLiteral("Rotor"));
        break;
    }
    case 1: {
        p.fillRect(40, 40, 560, 340, Qt::black);
        p.setPen(QPen(Qt::darkGreen, 1));
        for (int x = 40; x <= 600; x += 56) p.drawLine(x, 40, x, 380);
        p.setPen(QPen(Qt::yellow, 2));
        QPainterPath path;
        path.moveTo(40, 300);
        for (int x = 40; x <= 600; x += 8) path.lineTo(x, 210 + 80 * std::sin(x / 40.0));
        p.drawPath(path);
        p.fillRect(605, 40, 16, 340, QColor(0, 120, 255, 160));
        Arrow(p, {600, 20}, {560, 60}, QStringLiteral("Legend"));
        Arrow(p, {10, 20}, {42, 42}, QStringLiteral("Border"));
        Arrow(p, {300, 20}, {280, 150}, QStringLiteral("Variable"));
        Arrow(p, {150, 420}, {200, 330}, QStringLiteral("Track"));
        Arrow(p, {640, 420}, {612, 300}, QStringLiteral("Band for Y axis"));
        Arrow(p, {10, 420}, {38, 300}, QStringLiteral("Scale"));
        Arrow(p, {400, 440}, {400, 382}, QStringLiteral("X axis"));
        break;
    }
    case 2: {
        p.fillRect(30, 90, 360, 40, Qt::white);
        p.fillRect(30, 90, 200, 40, QColor(0, 80, 255));
        p.fillRect(300, 90, 90, 40, Qt::red);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(250, 135), QPoint(240, 155), QPoint(260, 155)}));
        p.drawPolygon(QPolygon({QPoint(150, 85), QPoint(140, 65), QPoint(160, 65)}));
        Arrow(p, {10, 30}, {32, 92}, QStringLiteral("Border"));
        Arrow(p, {260, 210}, {250, 150}, QStringLiteral("Pointer"));
        Arrow(p, {90, 230}, {100, 130}, QStringLiteral("Blue Band"));
        Arrow(p, {370, 220}, {340, 130}, QStringLiteral("Red Band"));
        Arrow(p, {200, 30}, {152, 68}, QStringLiteral("Pointer"));
        Arrow(p, {330, 40}, {300, 92}, QStringLiteral("Tic"));
        p.drawText(170, 185, QStringLiteral("Caption"));
        break;
    }
    default: {
        p.setBrush(Qt::white);
        p.drawRect(30, 30, 220, 220);
        p.setBrush(QColor(120, 120, 120));
        p.drawEllipse(70, 70, 140, 140);
        p.setPen(QPen(QColor(0, 160, 0), 8));
        p.drawArc(50, 50, 180, 180, -45 * 16, 270 * 16);
        p.setBrush(QColor(80, 80, 80));
        p.setPen(Qt::black);
        p.drawEllipse(320, 60, 160, 160);
        p.setBrush(Qt::white);
        p.drawEllipse(385, 80, 14, 14);
        Arrow(p, {10, 20}, {32, 32}, QStringLiteral("Border"));
        Arrow(p, {120, 290}, {140, 250}, QStringLiteral("Caption"));
        Arrow(p, {260, 20}, {215, 80}, QStringLiteral("Tic"));
        Arrow(p, {270, 270}, {215, 200}, QStringLiteral("Annular"));
        Arrow(p, {300, 30}, {360, 70}, QStringLiteral("Tic"));
        Arrow(p, {500, 280}, {450, 200}, QStringLiteral("Knob"));
        Arrow(p, {300, 280}, {390, 150}, QStringLiteral("Rotor"));
        Arrow(p, {500, 40}, {400, 88}, QStringLiteral("Mark"));
        break;
    }
    }
    return img;
}

QString OverviewText() {
    return QStringLiteral(
        "感谢您安装 Halvorn ActiveX GDI+ 控件包！\r\n"
        "\r\n"
        "本控件包收录了 Halvorn 图形仪表 ActiveX 控件。这些控件完全基于 GDI+ 绘制，不再使用传统的 "
        "GDI，图形效果可与 .NET 程序相媲美，运行速度却远远超过 .NET 框架，也无须安装庞大的运行框架。"
        "您可以继续使用自己熟悉的开发工具，不必为此学习 .NET。\r\n"
        "\r\n"
        "这些控件与早期的 Halvorn 仪表组件完全兼容，您可以直接转向 GDI+；全中文的可视化设计使控件易学"
        "易用。\r\n"
        "\r\n"
        "完全可视化的设计；\r\n"
        "内置全中文的属性页；\r\n"
        "GDI+ 绘图引擎；\r\n"
        "丰富的效果与平滑的渐变色，绘制无闪烁；\r\n"
        "设计快捷，处理器占用极低；\r\n"
        "速度远远超过 .NET 框架；\r\n"
        "组合式设计，每个元素都可以自由编辑、任意组合，一个控件即可变化出成百上千种样式；\r\n"
        "......\r\n"
        "\r\n"
        "本控件包包含演示程序、控件样式库文件（*.vgk）和 ActiveX 控件文件，均位于安装目录中。");
}

} // namespace vgk::showcase
