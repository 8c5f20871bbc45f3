// Pictures for a person to look at (<build>/snapshots/segdisplay_*.png): every cell type upright
// and slanted, round dots, the sign block, sixteen-segment letters, the glass and the three frame
// shapes. Each also checks that lit segments reached the picture.
#include "segdisplay/tests/fixtures.h"

#include "tests/support/snapshot.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vgk::segdisplay {
namespace {

using testing::DisplayPtr;
using testing::NewDisplay;
using testing::Put;

// The pixels of the lit colour (yellow, also under the glass) in the picture.
int LitPixels(const QImage& image) {
    // Counts pixels with red and green above 150 and blue below 100, which matches the yellow lit
    // colour whether or not the glass effect is drawn over it.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) < 100) ++n;
        }
    return n;
}

// One cluster to draw: mode 1 shows `value` with sign mode `sign`, any other mode shows `text`;
// `shape` is the decimal point shape.
struct Row {
    std::int32_t mode, type, angle;
    const char* text;
    double value;
    std::int32_t sign, shape;
};

// Each row gets 70 pixels of height below a 60-pixel margin; LedY is the row's centre as a
// fraction of the height, e.g. with 2 rows the height is 200, so row 0 is at 30/200 = 0.15 and row
// 1 at 100/200 = 0.5.
QImage Draw(std::int32_t borderShape, std::int32_t effect, const std::vector<Row>& rows) {
    test::RecordingSite site;
    DisplayPtr d = NewDisplay(site);
    d->Frame.AutoRedraw = VariantFalse;
    d->setExtent(460, 60 + 70 * int(rows.size()));
    d->Frame.BorderShape = borderShape;
    d->Frame.Effect = effect;
    Put(*d, "LEDClusterNum", std::int32_t(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        Put(*d, "LEDClusterID", std::int32_t(i));
        Put(*d, "LEDBitNum", 12);
        Put(*d, "LedHeight", 44);
        Put(*d, "LedWidth", 26);
        Put(*d, "SegmentWidth", 4);
        Put(*d, "LedX", 0.04);
        Put(*d, "LedY", (30.0 + 70.0 * double(i)) / (60.0 + 70.0 * double(rows.size())));
        Put(*d, "LedType", r.type);
        Put(*d, "ItalicAngle", r.angle);
        Put(*d, "DecimalShape", r.shape);
        Put(*d, "DecimalSize", 5);
        Put(*d, "LedOffColor", std::int32_t(0xFF20304Au));
        Put(*d, "Mode", r.mode);
        if (r.mode == 1) {
            Put(*d, "Decimals", 2);
            Put(*d, "Value", r.value);
            Put(*d, "PlusMinusMode", r.sign);
        } else {
            Put(*d, "AlphaText", QString::fromLatin1(r.text));
        }
    }
    d->RedrawAll();
    // The picture is copied before the display is detached, so the returned image does not depend
    // on the display.
    QImage image = d->Image().image().copy();
    d->setSite(nullptr);
    return image;
}

TEST(SegDisplaySnapshots, CellTypesSlantsDotsAndSigns) {
    std::vector<Row> rows;
    // Nine rows cover cell types 0 to 2, each upright (90) and slanted both ways (80 and 100), all
    // showing the same mixed text.
    for (std::int32_t type : {0, 1, 2})
        for (std::int32_t angle : {90, 80, 100})
            rows.push_back({2, type, angle, "8.8:01,23-45", 0, 0, 0});
    rows.push_back({2, 1, 90, "12.34:56.78", 0, 0, 1});
    rows.push_back({1, 1, 90, "", -273.15, 2, 0});
    rows.push_back({1, 2, 84, "", 42.5, 2, 1});
    rows.push_back({2, 2, 90, "Hello WORLD?", 0, 0, 0});
    const QImage image = Draw(0, 0, rows);
    EXPECT_FALSE(test::WriteSnapshot(image, QStringLiteral("segdisplay_cells")).isEmpty());
    // A lower bound on lit pixels, showing segments were drawn and not only the frame.
    EXPECT_GT(LitPixels(image), 5000);
}

TEST(SegDisplaySnapshots, GlassAndTheThreeShapes) {
    // Each border shape is drawn with effect 1 over one text row and one numeric row.
    for (std::int32_t shape : {0, 1, 2}) {
        const QImage image =
            Draw(shape, 1, {{2, 2, 90, "Hello WORLD?", 0, 0, 0}, {1, 1, 80, "", 3.25, 1, 1}});
        EXPECT_FALSE(test::WriteSnapshot(image, QStringLiteral("segdisplay_glass_shape%1").arg(shape))
                         .isEmpty());
        EXPECT_GT(LitPixels(image), 0) << shape;
    }
}

} // namespace
} // namespace vgk::segdisplay
