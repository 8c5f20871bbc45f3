/*
 * Supplies a hand-shaped cursor picture and switches a control's pointer between it and the
 * default. The picture is drawn once from two merged rounded rectangles and then shared by every
 * caller.
 */
#include "shared/dial/hand_cursor.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vgk::dial {

std::shared_ptr<StdPicture> HandCursorIcon() {
    // A function-local static, so the picture is built on the first call and the same object is
    // returned afterwards.
    static const std::shared_ptr<StdPicture> icon = [] {
        // A raised forefinger over a palm, white with a black outline; the fingertip at (12, 1).
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath shape;
            shape.addRoundedRect(QRectF(9.5, 1, 5, 16), 2.5, 2.5);
            shape.addRoundedRect(QRectF(7, 12, 17, 16), 5, 5);
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::white);
            // Simplifying merges the finger and palm into one outline, so their overlap gets no
            // inner border.
            p.drawPath(shape.simplified());
        }
        // The hot spot travels with the image as these two text entries.
        img.setText(QStringLiteral("HotspotX"), QStringLiteral("12"));
        img.setText(QStringLiteral("HotspotY"), QStringLiteral("1"));
        return StdPicture::create(img, vbPicTypeIcon);
    }();
    return icon;
}

void ShowHoverCursor(UserControl& c, bool overDraggable) {
    if (overDraggable) {
        c.putref_MouseIcon(HandCursorIcon());
        // Pointer 99 is the custom one, which shows MouseIcon.
        c.put_MousePointer(99);
    } else {
        c.put_MousePointer(0);
    }
}

} // namespace vgk::dial
