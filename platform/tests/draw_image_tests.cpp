// Images from files and drawing them stretched into a rectangle or at their own size at a point.
#include "platform/draw/draw.h"
#include "platform/draw/picture_bytes.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "tests/support/picture_files.h"
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"

#include <QColor>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vgk {
namespace {

using test::ColorNear;
using test::ColorText;
using test::PixelAt;

constexpr ArgbColor kBlack = 0xFF000000;
// Pixels are stored as ARGB bits, so each of these compares directly with QImage::pixel and
// PixelAt results; the order matches the layout drawn in Quad.
constexpr ArgbColor kQuad[4] = {ArgbFromBits(0xFFFF0000u), ArgbFromBits(0xFF00FF00u), ArgbFromBits(0xFF0000FFu), ArgbFromBits(0xFFFFFF00u)};

// 2 x 2: red, green / blue, yellow.
QImage Quad() {
    QImage img(2, 2, QImage::Format_ARGB32);
    img.setPixel(0, 0, kQuad[0]);
    img.setPixel(1, 0, kQuad[1]);
    img.setPixel(0, 1, kQuad[2]);
    img.setPixel(1, 1, kQuad[3]);
    return img;
}

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open leaves the calling
// test running, and its later load finds no file.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ImageTest, LoadsTheFiveFormatsByContent) {
    test::TempDir dir;
    const QImage quad = Quad();
    for (const char* fmt : {"bmp", "png", "jpg", "ico"})
        ASSERT_TRUE(quad.save(dir.file(QString("q.") + fmt), fmt));
    // A one-pixel GIF (Qt reads GIF but does not write it).
    WriteBytes(dir.file("one.gif"),
               QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs="));
    // PNG bytes under a .bmp name must still load, so the decoder is chosen from the file's
    // content and not from its extension.
    ASSERT_TRUE(quad.save(dir.file("png-named.bmp"), "png")); // the content decides

    for (const char* name : {"q.bmp", "q.png", "q.jpg", "q.ico", "png-named.bmp"}) {
        const auto img = Image::fromFile(dir.file(name));
        ASSERT_NE(img, nullptr) << name;
        EXPECT_EQ(img->width(), 2);
        EXPECT_EQ(img->height(), 2);
        // JPEG is lossy, so only its size is checked; every other format must keep the yellow
        // corner exactly.
        if (QString(name) != "q.jpg") {
            EXPECT_EQ(img->qt().pixel(1, 1), kQuad[3]) << name;
        }
    }
    // The GIF is checked apart from the loop because it holds one pixel, not the 2 x 2 quad.
    const auto gif = Image::fromFile(dir.file("one.gif"));
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->width(), 1);
}

TEST(ImageTest, FilesThatAreNotImagesGiveNothing) {
    test::TempDir dir;
    WriteBytes(dir.file("text.png"), "not an image at all");
    WriteBytes(dir.file("cut.png"), QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAA"));
    WriteBytes(dir.file("pic.xpm"),
               "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    // Covered here: a missing path, text bytes, a PNG cut off early, an XPM file (outside the
    // accepted formats), a directory named like a picture, and an empty path, which is passed as
    // an empty QString.
    for (const char* name : {"missing.png", "text.png", "cut.png", "pic.xpm", "folder.png", ""})
        EXPECT_EQ(Image::fromFile(name[0] ? dir.file(name) : QString()), nullptr) << name;
}

TEST(ImageTest, BitmapsThatEndEarlyOrHaveAnUndefinedHeaderGiveNothing) {
    // Decoded anyway, the rows past the data would hold whatever the memory held.
    test::TempDir dir;
    const QByteArray bmp = test::MakeBmp(2, 64);
    ASSERT_TRUE(test::WriteFileBytes(dir.file("whole.bmp"), bmp));
    const auto whole = Image::fromFile(dir.file("whole.bmp"));
    ASSERT_NE(whole, nullptr) << "a valid bitmap still loads";
    EXPECT_EQ(whole->height(), 64);
    // The last row is read back to show that a whole bitmap is decoded down to its final row.
    EXPECT_EQ(QColor(whole->qt().pixel(1, 63)), QColor(200, 10, 10));

    QByteArray unknownHeader = bmp;
    // Offset 14 is the bitmap's info-header size field; the rest of the file stays valid, so only
    // the unknown size can cause the refusal.
    unknownHeader[14] = char(44); // a header size the format does not define
    // With 64 rows of 8 bytes each, dropping 63 * 8 bytes keeps one row, and dropping 1 byte
    // leaves the last row incomplete; each must be refused outright rather than partly decoded.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut.bmp", bmp.left(bmp.size() - 63 * 8)},  // the first row only
        {"short.bmp", bmp.left(bmp.size() - 1)},     // one byte short
        {"header.bmp", unknownHeader},
        {"fuzzed.bmp",
         QByteArray::fromBase64("Qk03AAAAKAAA//9f4AAAUhoAAgABBgEAIAABABgAACYAAAAIAAAAEwA=")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(test::WriteFileBytes(dir.file(c.name), c.bytes));
        EXPECT_EQ(Image::fromFile(dir.file(c.name)), nullptr) << c.name;
    }
}

TEST(ImageTest, PicturesWhoseHeaderPassesTheBoundGiveNothing) {
    test::TempDir dir;
    // 6000 x 6000 decodes to 144,000,000 bytes, past MaxPictureBytes: refused from the header.
    ASSERT_GT(6000LL * 6000 * 4, MaxPictureBytes);
    const QByteArray big = test::MakeGrayPng(6000, 6000);
    // The compressed file stays under 256 KiB, so the refusal comes from the decoded size in the
    // header, not from the file's size.
    ASSERT_LT(big.size(), 256 * 1024);
    ASSERT_TRUE(test::WriteFileBytes(dir.file("big.png"), big));
    EXPECT_EQ(Image::fromFile(dir.file("big.png")), nullptr);
    // A bitmap whose header says 6000 x 6000, followed by a few bytes only.
    QByteArray bmp = test::MakeBmp(2, 2);
    for (int at : {18, 22}) { // width, height
        // 6000 is written little-endian: the low byte is 6000 & 0xFF = 112 and the high byte is
        // 6000 >> 8 = 23, and 23 * 256 + 112 = 6000.
        bmp[at] = char(6000 & 0xFF);
        bmp[at + 1] = char(6000 >> 8);
    }
    ASSERT_TRUE(test::WriteFileBytes(dir.file("big.bmp"), bmp));
    EXPECT_EQ(Image::fromFile(dir.file("big.bmp")), nullptr);

    // A caller's own, lower limit: 100 x 100 takes 40,000 bytes.
    ASSERT_TRUE(test::WriteFileBytes(dir.file("small.png"), test::MakeGrayPng(100, 100)));
    // 100 * 100 pixels * 4 bytes = 40,000, so a limit of 39,999 refuses the picture and a limit of
    // 40,000 accepts it: a limit equal to the size passes.
    EXPECT_EQ(Image::fromFile(dir.file("small.png"), 39999), nullptr);
    const auto small = Image::fromFile(dir.file("small.png"), 40000);
    ASSERT_NE(small, nullptr) << "a picture within the limit still loads";
    EXPECT_EQ(small->decodedBytes(), 40000);
    // A gray PNG still comes back as premultiplied ARGB32, so decodedBytes is width * height * 4
    // whatever the file's own format.
    EXPECT_EQ(small->qt().format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(ImageTest, UnreadableFileGivesNothing) {
    // Root ignores the permission bits, so the refusal could not be seen.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::TempDir dir;
    ASSERT_TRUE(Quad().save(dir.file("locked.png"), "png"));
    // An empty permission set removes every read bit, so opening the file fails even though it
    // exists.
    QFile::setPermissions(dir.file("locked.png"), QFileDevice::Permissions());
    EXPECT_EQ(Image::fromFile(dir.file("locked.png")), nullptr);
}

TEST(ImageTest, StretchedIntoARectangleOnWholePixels) {
    Surface s(40, 40);
    DrawTrace trace;
    s.setTrace(&trace);
    const Image img(Quad());
    {
        Graphics g(s);
        g.setInterpolationMode(InterpolationMode::NearestNeighbor);
        // Each source pixel becomes a 10 x 10 block: red covers 10..19 and green covers 20..29 on
        // the top half, and pixels 9 and 30 stay black.
        g.drawImageRectI(&img, {10, 10, 20, 20});
    }
    EXPECT_EQ(PixelAt(s, 10, 10), kQuad[0]);
    EXPECT_EQ(PixelAt(s, 29, 10), kQuad[1]);
    EXPECT_EQ(PixelAt(s, 10, 29), kQuad[2]);
    EXPECT_EQ(PixelAt(s, 29, 29), kQuad[3]);
    EXPECT_EQ(PixelAt(s, 9, 9), kBlack);
    EXPECT_EQ(PixelAt(s, 30, 30), kBlack);
    ASSERT_EQ(trace.items.size(), 1u);
    EXPECT_EQ(trace.items[0].kind, TraceKind::DrawImage);
    EXPECT_EQ(trace.items[0].bounds, QRectF(10, 10, 20, 20));
    // The trace records the device rectangle together with the source size, so a test can tell
    // stretching apart from drawing at the image's own size.
    EXPECT_EQ(trace.items[0].imageSize, QSize(2, 2));
}

TEST(ImageTest, InterpolationModesChooseSmoothOrNearest) {
    struct Case {
        InterpolationMode mode;
        bool smooth;
    };
    // LowQuality counts as nearest, while Default, Bilinear and HighQualityBicubic all smooth.
    const Case cases[] = {{InterpolationMode::NearestNeighbor, false},
                          {InterpolationMode::LowQuality, false},
                          {InterpolationMode::Default, true},
                          {InterpolationMode::HighQualityBicubic, true},
                          {InterpolationMode::Bilinear, true}};
    const Image img(Quad());
    for (const Case& c : cases) {
        Surface s(40, 40);
        {
            Graphics g(s);
            g.setInterpolationMode(c.mode);
            // The 2-pixel-wide image is stretched to 40 pixels, so each source pixel spans 20 and
            // the red-green edge lies between pixels 19 and 20.
            g.drawImageRectI(&img, {0, 0, 40, 40});
        }
        // Just left of the middle of the top row: red when nearest, a red-green mix when smooth.
        const ArgbColor p = PixelAt(s, 19, 5);
        // A pixel that differs from pure red shows that mixing took place; the mode and colour are
        // printed when the check fails.
        EXPECT_EQ(p != kQuad[0], c.smooth) << static_cast<int>(c.mode) << " " << ColorText(p);
    }
}

TEST(ImageTest, DrawnAtItsOwnSizeAtAPointUnderARotation) {
    // A 20 x 6 picture whose pivot (10, 3) sits on (50, 50), turned by 90 degrees.
    QImage bar(20, 6, QImage::Format_ARGB32);
    bar.fill(0xFFFF0000);
    for (int y = 0; y < 6; ++y)
        bar.setPixel(0, y, 0xFF0000FF); // blue left end
    const Image img(bar);
    Surface s(100, 100);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        // Drawn upright at (5, 5), the 20 x 6 bar covers x 5..24 and y 5..10, so pixel (24, 10) is
        // red and (25, 10) is black.
        g.drawImage(&img, 5, 5); // upright
        g.translateTransform(-50, -50);
        g.rotateTransform(90);
        g.translateTransform(50, 50);
        // Under (x, y) -> (100 - y, x), the bar at x 40..60, y 47..53 moves to x 47..53, y 40..60;
        // its blue left end at x = 40 lands on row 40, so (49, 40) is blue and (49, 45) is red.
        g.drawImage(&img, 50 - 10, 50 - 3);
    }
    EXPECT_EQ(PixelAt(s, 5, 5), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(s, 24, 10), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(s, 25, 10), kBlack);
    ASSERT_EQ(trace.items.size(), 2u);
    EXPECT_EQ(trace.items[0].bounds, QRectF(5, 5, 20, 6));
    const QRectF b = trace.items[1].bounds; // turned: 6 wide, 20 high, about (50, 50)
    EXPECT_NEAR(b.left(), 47, 1e-9);
    EXPECT_NEAR(b.top(), 40, 1e-9);
    EXPECT_NEAR(b.width(), 6, 1e-9);
    EXPECT_NEAR(b.height(), 20, 1e-9);
    EXPECT_TRUE(ColorNear(PixelAt(s, 49, 45), 0xFFFF0000, 8)) << ColorText(PixelAt(s, 49, 45));
    EXPECT_TRUE(ColorNear(PixelAt(s, 49, 40), 0xFF0000FF, 8)) << ColorText(PixelAt(s, 49, 40));
    // (45, 50) maps back to y = 55, which is below the bar, so it stays black.
    EXPECT_EQ(PixelAt(s, 45, 50), kBlack);
    test::WriteSnapshot(s.image(), "draw_image_turned");
}

} // namespace
} // namespace vgk
