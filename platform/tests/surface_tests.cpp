// Surfaces: fresh bitmaps, handles, resizing, block copies, device capabilities, print targets.
#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "tests/support/probes.h"
#include "tests/support/tempdir.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <set>

namespace vgk {
namespace {

using test::PixelAt;

// Colours are 0xAARRGGBB; a fresh surface reads kBlack everywhere, so kBlack in an expectation
// marks a pixel that nothing wrote.
constexpr ArgbColor kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000;

// The Graphics lives only for this call, so each Fill is a separate drawing pass on s.
void Fill(Surface& s, RectI r, ArgbColor c) {
    Graphics g(s);
    SolidBrush b(c);
    g.fillRectangleI(&b, r);
}

// Each pixel of a w x h surface gets a colour of its own.
void Number(Surface& s) {
    // Writes the bitmap straight through image(), with no Graphics. x goes in the green byte and y
    // in the blue byte, so pixel (3, 5) becomes 0xFF000305, and colours stay distinct up to 256 x
    // 256.
    QImage& img = s.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, 0xFF000000u | (x << 8) | y);
}

TEST(SurfaceTest, FreshBitmapIsOpaqueBlackPremultiplied) {
    Surface s(30, 20);
    EXPECT_EQ(s.width(), 30);
    EXPECT_EQ(s.height(), 20);
    EXPECT_TRUE(s.isImage());
    EXPECT_EQ(s.image().format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(PixelAt(s, x, y), kBlack);
}

// Twenty live surfaces must give twenty distinct non-zero handles, each resolving to its own
// surface.
TEST(SurfaceTest, HandlesAreUniqueAndFoundWhileTheSurfaceLives) {
    std::set<std::uint32_t> seen;
    std::uint32_t gone = 0;
    {
        std::vector<std::unique_ptr<Surface>> many;
        for (int i = 0; i < 20; ++i) {
            many.push_back(std::make_unique<Surface>(2, 2));
            const std::uint32_t h = many.back()->hDC();
            EXPECT_NE(h, 0u);
            EXPECT_TRUE(seen.insert(h).second);
            EXPECT_EQ(Surface::fromHandle(h), many.back().get());
        }
        // Erasing index 7 destroys that surface, and the element that moves into slot 7 must still
        // resolve, so removing one handle leaves the others intact.
        gone = many[7]->hDC();
        many.erase(many.begin() + 7);
        EXPECT_EQ(Surface::fromHandle(gone), nullptr);
        EXPECT_EQ(Surface::fromHandle(many[7]->hDC()), many[7].get());
    }
    // After the block every surface is destroyed, so no recorded handle may resolve, and 0 never
    // resolves.
    for (std::uint32_t h : seen)
        EXPECT_EQ(Surface::fromHandle(h), nullptr);
    EXPECT_EQ(Surface::fromHandle(0), nullptr);
}

TEST(SurfaceTest, ResizeKeepsWhatFits) {
    Surface s(20, 20);
    Fill(s, {0, 0, 20, 20}, kWhite);
    // (9, 19) lies in the kept 10 x 20 area, while row 20 is new and so black.
    s.resize(10, 30);
    EXPECT_EQ(s.width(), 10);
    EXPECT_EQ(s.height(), 30);
    EXPECT_EQ(PixelAt(s, 9, 19), kWhite);
    EXPECT_EQ(PixelAt(s, 5, 20), kBlack);
    s.resize(30, 30); // the cut part comes back black
    // Widening again does not bring back columns 10..19, which the first resize dropped; only x <
    // 10 stays white.
    EXPECT_EQ(PixelAt(s, 9, 5), kWhite);
    EXPECT_EQ(PixelAt(s, 15, 5), kBlack);
}

TEST(SurfaceTest, BadSizesGiveAnEmptySurface) {
    // Negative, zero, too-wide and 400-million-pixel sizes all leave a null image, and the Fill
    // checks that drawing on one does not fail.
    for (auto [w, h] :
         {std::pair{-5, 10}, std::pair{10, 0}, std::pair{40000, 10}, std::pair{20000, 20000}}) {
        Surface s(w, h);
        EXPECT_TRUE(s.image().isNull()) << w << "x" << h;
        Fill(s, {0, 0, 10, 10}, kWhite); // draws nothing, fails nothing
    }
    Surface s(5, 5);
    s.resize(-1, 3);
    EXPECT_EQ(s.width(), 0);
}

TEST(SurfaceTest, ResizeDuringAPassGoesOnDrawingOnTheNewBitmap) {
    Surface s(10, 10);
    // g is made before the resize and used after it. The fill at (15, 15) exists only in the 20 x
    // 20 bitmap, so it proves that g follows the new bitmap, while (10, 10) stays black as
    // untouched new area.
    Graphics g(s);
    SolidBrush white(kWhite);
    g.fillRectangleI(&white, {0, 0, 5, 5});
    s.resize(20, 20);
    g.fillRectangleI(&white, {15, 15, 5, 5});
    EXPECT_EQ(PixelAt(s, 2, 2), kWhite);
    EXPECT_EQ(PixelAt(s, 17, 17), kWhite);
    EXPECT_EQ(PixelAt(s, 10, 10), kBlack);
}

TEST(SurfaceTest, ImageCopiesDoNotChangeWithLaterDrawing) {
    Surface s(10, 10);
    Graphics g(s);
    SolidBrush white(kWhite);
    g.fillRectangleI(&white, {0, 0, 2, 2});
    // QImage copies share pixels until one is written, so the later fill must detach: before keeps
    // black at (6, 6) while s shows white.
    const QImage before = s.image();
    g.fillRectangleI(&white, {5, 5, 2, 2});
    EXPECT_EQ(test::PixelAt(before, 1, 1), kWhite);
    EXPECT_EQ(test::PixelAt(before, 6, 6), kBlack);
    EXPECT_EQ(PixelAt(s, 6, 6), kWhite);
}

TEST(BlitTest, SourceCopyIsClippedToBothSurfaces) {
    struct Case {
        int x, y, w, h, sx, sy;
        RectI expect; // the destination pixels written
    };
    // In the third case, destination x 0..9 reads source x -3..6, of which only 0..6 exist, so x
    // 3..9 (width 7) is written; likewise y 2..9. The last two cases sit near the 32-bit limit, so
    // a sum that overflows must write nothing.
    const Case cases[] = {
        {2, 3, 4, 4, 0, 0, {2, 3, 4, 4}},
        {15, 15, 10, 10, 0, 0, {15, 15, 5, 5}}, // beyond the destination
        {0, 0, 10, 10, -3, -2, {3, 2, 7, 8}},   // starts left of the source
        {-4, 0, 10, 3, 0, 0, {0, 0, 6, 3}},     // starts left of the destination
        {0, 0, 20, 20, 5, 5, {0, 0, 5, 5}},     // the source has 10 x 10 only
        {0, 0, 0, 5, 0, 0, {0, 0, 0, 0}},       // nothing
        {2147483000, 0, 2000, 5, 0, 0, {0, 0, 0, 0}},
        {0, 0, 2147483000, 2147483000, -2147483000, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        Surface src(10, 10), dst(20, 20);
        Fill(src, {0, 0, 10, 10}, kRed);
        BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool in = x >= c.expect.X && x < c.expect.X + c.expect.Width &&
                                y >= c.expect.Y && y < c.expect.Y + c.expect.Height;
                ASSERT_EQ(PixelAt(dst, x, y), in ? kRed : kBlack) << x << "," << y;
            }
    }
}

TEST(BlitTest, CopiesAlphaAndPixelsExactly) {
    Surface src(4, 4), dst(4, 4);
    Number(src);
    // A fully transparent pixel must arrive as 0 and not be blended with the destination's black;
    // every other pixel must arrive bit for bit.
    src.image().setPixel(1, 1, 0x00000000);
    BitBlt(dst, 0, 0, 4, 4, src, 0, 0);
    EXPECT_EQ(dst.image(), src.image());
    EXPECT_EQ(PixelAt(dst, 1, 1), 0u);
}

TEST(BlitTest, OverlappingCopyWithinOneSurface) {
    // Each direction of shift is compared against an untouched ref, so the result must be as if
    // the whole source were read before any write.
    for (auto [dx, dy] : {std::pair{1, 1}, std::pair{-1, -1}, std::pair{2, 0}, std::pair{0, -2}}) {
        Surface s(8, 8), ref(8, 8);
        Number(s);
        Number(ref);
        BitBlt(s, 2 + dx, 2 + dy, 4, 4, s, 2, 2);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(PixelAt(s, 2 + dx + x, 2 + dy + y), PixelAt(ref, 2 + x, 2 + y))
                    << dx << "," << dy;
    }
}

TEST(BlitTest, BlitIntoASurfaceBeingPainted) {
    Surface src(4, 4), dst(10, 10);
    Fill(src, {0, 0, 4, 4}, kRed);
    Graphics g(dst);
    SolidBrush white(kWhite);
    g.fillRectangleI(&white, {0, 0, 10, 10});
    const QImage copy = dst.image(); // shares the pixels until the blit writes
    // The blit must give dst its own pixels, so copy keeps white at (1, 1), and g, made before the
    // blit, must still draw on dst afterwards.
    BitBlt(dst, 0, 0, 4, 4, src, 0, 0);
    g.fillRectangleI(&white, {8, 8, 2, 2});
    EXPECT_EQ(PixelAt(dst, 1, 1), kRed);
    EXPECT_EQ(PixelAt(dst, 9, 9), kWhite);
    EXPECT_EQ(test::PixelAt(copy, 1, 1), kWhite);
}

TEST(BlitTest, StretchedCopyScalesAndMirrors) {
    Surface src(2, 2), dst(8, 8);
    src.image().setPixel(0, 0, kRed);
    src.image().setPixel(1, 0, kWhite);
    // 2 x 2 to 4 x 4 doubles each pixel. Red (0, 0) covers 0..1, white (1, 0) covers 2..3, source
    // row 1 is fresh black, and column 4 lies outside the destination rectangle.
    StretchBlt(dst, {0, 0, 4, 4}, src, {0, 0, 2, 2});
    EXPECT_EQ(PixelAt(dst, 0, 0), kRed);
    EXPECT_EQ(PixelAt(dst, 1, 1), kRed);
    EXPECT_EQ(PixelAt(dst, 2, 0), kWhite);
    EXPECT_EQ(PixelAt(dst, 3, 1), kWhite);
    EXPECT_EQ(PixelAt(dst, 0, 2), kBlack);
    EXPECT_EQ(PixelAt(dst, 4, 0), kBlack);
    // A negative width mirrors: (8, 4) back to (4, 4).
    StretchBlt(dst, {8, 4, -4, 4}, src, {0, 0, 2, 2});
    // Mirrored, source column 0 lands at x 7 and column 1 lands at x 4.
    EXPECT_EQ(PixelAt(dst, 7, 4), kRed);
    EXPECT_EQ(PixelAt(dst, 4, 4), kWhite);
    // Within one surface.
    StretchBlt(dst, {0, 4, 2, 2}, dst, {0, 0, 4, 4});
    // This halves the top-left 4 x 4 block, whose left half is red and whose right half is white.
    EXPECT_EQ(PixelAt(dst, 0, 4), kRed);
    EXPECT_EQ(PixelAt(dst, 1, 4), kWhite);
    StretchBlt(dst, {0, 0, 0, 4}, src, {0, 0, 2, 2}); // empty: nothing
}

TEST(DeviceCapsTest, ResolutionAndSize) {
    Surface s(64, 48);
    // A bitmap reports 96 dpi until setDpi is called, its pixel size as HORZRES and VERTRES, and 0
    // for an unknown index.
    EXPECT_EQ(GetDeviceCaps(s, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(s, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(s, HORZRES), 64);
    EXPECT_EQ(GetDeviceCaps(s, VERTRES), 48);
    EXPECT_EQ(GetDeviceCaps(s, 12345), 0);
    s.setDpi(120, 144);
    EXPECT_EQ(GetDeviceCaps(s, LOGPIXELSX), 120);
    EXPECT_EQ(GetDeviceCaps(s, LOGPIXELSY), 144);
    s.setDpi(0, -1); // ignored
    EXPECT_EQ(GetDeviceCaps(s, LOGPIXELSX), 120);
}

TEST(PrintTargetTest, DrawsOnAPdfAtItsOwnResolution) {
    test::TempDir dir;
    const QString file = dir.file("print.pdf");
    {
        QPdfWriter pdf(file);
        pdf.setResolution(300);
        // The surface wraps the PDF writer as its device at the given dpi, and HORZRES then
        // reports the writer's own width.
        Surface page(&pdf, 300, 300);
        EXPECT_EQ(GetDeviceCaps(page, LOGPIXELSX), 300);
        EXPECT_EQ(GetDeviceCaps(page, HORZRES), pdf.width());
        EXPECT_GT(pdf.width(), 2000); // A4 at 300 dpi
        DrawTrace trace;
        page.setTrace(&trace);
        Surface picture(50, 50);
        Fill(picture, {10, 10, 30, 30}, kRed);
        {
            Graphics g(page);
            g.clear(kWhite);
            Pen pen(kBlack, 3);
            g.drawRectangleI(&pen, {100, 100, 600, 400});
        }
        StretchBlt(page, {100, 600, 500, 500}, picture, {0, 0, 50, 50});
        BitBlt(page, 700, 600, 50, 50, picture, 0, 0);
        // Two items are expected across the Graphics pass and the two blits drawn while the trace
        // is set.
        EXPECT_EQ(trace.items.size(), 2u);
        EXPECT_EQ(PixelAt(page, 0, 0), 0u); // no pixels to read on a device
    }                                       // the surface finishes the document
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    // The header and the end marker both show that the document was finished when page went out of
    // scope.
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("%%EOF"));
}

TEST(PrintTargetTest, DrawsThroughAPrinter) {
    test::TempDir dir;
    const QString file = dir.file("printer.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // The dpi passed in is the printer's own high resolution, and the page's capabilities must
        // match it.
        Surface page(&printer, printer.resolution(), printer.resolution());
        EXPECT_EQ(GetDeviceCaps(page, LOGPIXELSY), printer.resolution());
        EXPECT_EQ(GetDeviceCaps(page, VERTRES), printer.height());
        Graphics g(page);
        Pen pen(kBlack, 4);
        g.drawEllipseI(&pen, {100, 100, 800, 800});
    }
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5).startsWith("%PDF"));
}

TEST(SurfaceTraceTest, EveryGraphicsOfTheSurfaceRecordsWhileTheTraceIsSet) {
    Surface s(10, 10);
    DrawTrace trace;
    s.setTrace(&trace);
    EXPECT_EQ(s.trace(), &trace);
    Fill(s, {0, 0, 2, 2}, kWhite);
    Fill(s, {0, 0, 3, 3}, kWhite);
    // With the trace cleared, the third Fill adds nothing, so items holds the 2 x 2 and 3 x 3
    // fills in order.
    s.setTrace(nullptr);
    Fill(s, {0, 0, 4, 4}, kWhite);
    ASSERT_EQ(trace.items.size(), 2u);
    EXPECT_EQ(trace.items[1].bounds, QRectF(0, 0, 3, 3));
    trace.clear();
    EXPECT_TRUE(trace.items.empty());
}

} // namespace
} // namespace vgk
