// The pointer pictures of the library: 32 x 32 cursors in black and white on a transparent
// ground, each with its hot spot (the picture's "HotspotX" and "HotspotY" texts).
#include "trend/trend.h"

#include "platform/automation/stdpicture.h"

#include <QImage>

#include <array>
#include <cstdlib>

namespace vgk::trend {

namespace {

constexpr int Size = 32;

// Ink is drawn black; every transparent pixel next to ink becomes white, so each shape shows
// on any ground.
class CursorCanvas {
public:
    void ink(int x, int y) {
        if (x >= 0 && x < Size && y >= 0 && y < Size) ink_[std::size_t(y * Size + x)] = 1;
    }
    void hline(int x1, int x2, int y) {
        for (int x = x1; x <= x2; ++x)
            ink(x, y);
    }
    void vline(int x, int y1, int y2) {
        for (int y = y1; y <= y2; ++y)
            ink(x, y);
    }
    // An arrow head of that many rows pointing along (dx, dy) with its tip at (x, y).
    void head(int x, int y, int dx, int dy, int rows) {
        for (int r = 0; r < rows; ++r) {
            const int cx = x - dx * r, cy = y - dy * r;
            if (dx != 0)
                vline(cx, cy - r, cy + r);
            else
                hline(cx - r, cx + r, cy);
        }
    }
    // Rows of text: '#' ink, '.' white, anything else transparent; row 0 at the top.
    void art(std::initializer_list<const char*> rows) {
        int y = 0;
        for (const char* row : rows) {
            for (int x = 0; row[x] != '\0' && x < Size; ++x) {
                if (row[x] == '#') ink(x, y);
                if (row[x] == '.') white_[std::size_t(y * Size + x)] = 1;
            }
            ++y;
        }
    }
    QImage image(int hotX, int hotY) const {
        QImage img(Size, Size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                if (ink_[std::size_t(y * Size + x)]) {
                    img.setPixel(x, y, 0xFF000000u);
                } else if (white_[std::size_t(y * Size + x)] || nextToInk(x, y)) {
                    img.setPixel(x, y, 0xFFFFFFFFu);
                }
            }
        img.setText(QStringLiteral("HotspotX"), QString::number(hotX));
        img.setText(QStringLiteral("HotspotY"), QString::number(hotY));
        return img;
    }

private:
    bool nextToInk(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && nx < Size && ny >= 0 && ny < Size &&
                    ink_[std::size_t(ny * Size + nx)])
                    return true;
            }
        return false;
    }
    std::array<unsigned char, Size * Size> ink_{};
    std::array<unsigned char, Size * Size> white_{};
};

QImage PointingHand() {
    CursorCanvas c;
    c.art({"     ##",
           "    #..#",
           "    #..#",
           "    #..#",
           "    #..#",
           "    #..###",
           "    #..#..###",
           "    #..#..#..##",
           "    #..#..#..#.#",
           " ## #..#..#..#..#",
           "#..##...........#",
           "#...#...........#",
           " #..............#",
           "  #.............#",
           "  #.............#",
           "   #............#",
           "   #...........#",
           "    #..........#",
           "    #..........#",
           "     #........#",
           "     #........#",
           "     ##########"});
    return c.image(5, 0);
}

// Two bars across the drag direction with an arrow on each side.
QImage SplitBars(bool vertical) {
    CursorCanvas c;
    if (vertical) { // bars upright, arrows left and right
        c.vline(14, 7, 23);
        c.vline(16, 7, 23);
        c.hline(7, 12, 15);
        c.head(6, 15, -1, 0, 4);
        c.hline(18, 23, 15);
        c.head(24, 15, 1, 0, 4);
        return c.image(15, 15);
    }
    c.hline(7, 23, 13); // bars flat, arrows up and down
    c.hline(7, 23, 15);
    c.vline(15, 7, 11);
    c.head(15, 6, 0, -1, 4);
    c.vline(15, 17, 22);
    c.head(15, 23, 0, 1, 4);
    return c.image(15, 14);
}

QImage DoubleArrow(bool vertical) {
    CursorCanvas c;
    if (vertical) {
        c.vline(17, 1, 15);
        c.head(17, 0, 0, -1, 5);
        c.head(17, 16, 0, 1, 5);
    } else {
        c.hline(9, 25, 8);
        c.head(8, 8, -1, 0, 5);
        c.head(26, 8, 1, 0, 5);
    }
    return c.image(17, 8);
}

const QImage& CursorImage(std::int32_t id) {
    static const std::array<QImage, 5> images{PointingHand(), SplitBars(true), SplitBars(false),
                                              DoubleArrow(false), DoubleArrow(true)};
    return images[std::size_t(id - 2)];
}

} // namespace

std::shared_ptr<StdPicture> Trend::HoverCursorPicture(std::int32_t id) {
    if (id < 2 || id > 6) return nullptr;
    return StdPicture::create(CursorImage(id), vbPicTypeIcon);
}

} // namespace vgk::trend
