// Snapshots of the frame in each shape, border mode and border gradient, with both bevel styles,
// with and without glass, and of captions turned by 0, 30 and 90 degrees in every relief and
// border style, for a person to look at (snapshots/frame_*.png, captions_*.png).
#include "platform/automation/stdfont.h"
#include "platform/surface/surface.h"
#include "shared/captions.h"
#include "shared/drawkit.h"
#include "shared/frame_draw.h"
#include "shared/gdip.h"
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vgk {
namespace {

constexpr int TileW = 180, TileH = 120;

FrameAppearance BaseFrame() {
    FrameAppearance f;
    f.AutoRedraw = VariantTrue;
    f.BackFillStartColor = ArgbColor(0xFFF0F0F0u);
    f.BackFillEndColor = ArgbColor(0xFFA9A9A9u);
    f.BackGradientMode = 2;
    f.BorderColor = ArgbColor(0xFF4060A0u);
    f.BorderLight = ArgbColor(0xFFD3D3D3u);
    f.BorderShadow = ArgbColor(0xFF000000u);
    f.OutLineWidth = 10;
    f.InLineWidth = 5;
    f.GraphicSmooth = 2;
    return f;
}

// One frame drawn as a full redraw draws it: render quality, clear, face and border, glass.
QImage Tile(const FrameAppearance& f) {
    Surface s(TileW, TileH);
    {
        Graphics g(s);
        SetRenderQuality(g, f.GraphicSmooth, true);
        g.clear(ArgbColor(ColorFromOldRGB(255, 0x8000000Fu)));
        DrawBackground(g, f, TileW, TileH, FrameDrawStyle{20, false});
        if (f.Effect > 0) DrawGlassEffect(g, f, TileW, TileH, FrameDrawStyle{20, false});
    }
    ReleasePooledObjects();
    return s.image().copy();
}

TEST(FrameSnapshots, EachShapeBorderModeAndBevelStyleWithAndWithoutGlass) {
    // Rows: no border, then modes 1 and 2 with gradient rings (4), gradient 0 (bevels on the
    // rectangle) and the band (3). Columns: raised outside and sunken inside, the reverse, each
    // without and with glass.
    const struct {
        std::int32_t mode, gradient, width;
    } rows[] = {{0, 4, 0}, {1, 4, 2}, {2, 4, 2}, {1, 0, 3}, {2, 0, 3}, {1, 3, 0}, {2, 3, 2}};
    const struct {
        std::int32_t out, in, effect;
    } columns[] = {{1, 2, 0}, {2, 1, 0}, {1, 2, 1}, {2, 1, 1}};
    const char* names[] = {"rectangle", "ellipse", "rounded"};
    for (std::int32_t shape = 0; shape < 3; ++shape) {
        QImage sheet(TileW * 4 + 5 * 4, TileH * int(std::size(rows)) + 4 * int(std::size(rows)),
                     QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (std::size_t r = 0; r < std::size(rows); ++r) {
            for (std::size_t col = 0; col < 4; ++col) {
                FrameAppearance f = BaseFrame();
                f.BorderShape = shape;
                f.BorderMode = rows[r].mode;
                f.BorderGradientMode = rows[r].gradient;
                f.BorderWidth = rows[r].width;
                f.OutLineStyle = columns[col].out;
                f.InLineStyle = columns[col].in;
                f.Effect = columns[col].effect;
                const QImage tile = Tile(f);
                p.drawImage(int(col) * (TileW + 4) + 2, int(r) * (TileH + 4) + 2, tile);
            }
        }
        p.end();
        EXPECT_FALSE(
            test::WriteSnapshot(sheet, QStringLiteral("frame_%1").arg(QLatin1String(names[shape])))
                .isEmpty());
    }
}

TEST(FrameSnapshots, GlassLightensTheTopLeftAndDarkensTheBottomRight) {
    FrameAppearance f = BaseFrame();
    f.BackGradientMode = 0;
    const QImage plain = Tile(f);
    f.Effect = 1;
    const QImage glass = Tile(f);
    // On a uniform face, the stripe is lighter and the bottom-right corner darker.
    const ArgbColor face = test::PixelAt(plain, TileW - 5, TileH - 5);
    const ArgbColor corner = test::PixelAt(glass, TileW - 5, TileH - 5);
    EXPECT_LT(corner & 0xFFu, face & 0xFFu);
    const ArgbColor stripe = test::PixelAt(glass, 12, 12); // inside the first stripe
    EXPECT_GT(stripe & 0xFFu, test::PixelAt(glass, 40, 40) & 0xFFu);
}

TEST(CaptionSnapshots, TurnedCaptionsInEveryReliefAndBorderStyle) {
    const auto font = std::make_shared<StdFont>(QStringLiteral("Arial"), 14.0, true);
    FontList fonts{font};
    constexpr int W = 150, H = 130;
    const double angles[] = {0, 30, 90};
    QImage sheet((W + 4) * 3, (H + 4) * 14, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (std::int32_t border = 0; border <= 1; ++border) {
        for (std::int32_t style = 0; style <= 6; ++style) {
            for (std::size_t a = 0; a < 3; ++a) {
                CaptionRecord c = InitCaptionDefaults();
                c.Text = QStringLiteral("Relief %1").arg(style);
                c.Width = 110;
                c.Height = 34;
                c.Angle = angles[a];
                c.Style = style;
                c.Color = ArgbColor(0xFF305070u);
                c.BackFillStartColor = ArgbColor(0xFFE8E8E8u);
                c.BackFillEndColor = ArgbColor(0xFFA0A0A0u);
                c.BackShadowWidth = border == 0 ? 3 : 0;
                c.ShadowWidth = style == 0 ? 2 : 0;
                c.BorderStyle = border;
                c.BorderWidth = border == 0 ? 2 : 1;
                c.BorderColor = ArgbColor(0xFF203040u);
                std::vector<CaptionRecord> caps{c};
                std::int32_t num = 1, id = 0;
                Surface s(W, H);
                {
                    Graphics g(s);
                    SetRenderQuality(g, 2, true);
                    g.clear(0xFFC8D0D8u);
                    DrawCaptions(g, CaptionListRef{num, id, caps}, fonts, W, H);
                }
                ReleasePooledObjects();
                const QImage tile = s.image().copy();
                // The centre of an unturned or turned box shows its fill or its text, never the
                // cleared surface.
                EXPECT_NE(test::PixelAt(tile, W / 2, H / 2), 0xFFC8D0D8u);
                p.drawImage(int(a) * (W + 4) + 2, (border * 7 + style) * (H + 4) + 2, tile);
            }
        }
    }
    p.end();
    EXPECT_FALSE(test::WriteSnapshot(sheet, QStringLiteral("captions_turned")).isEmpty());
}

} // namespace
} // namespace vgk
