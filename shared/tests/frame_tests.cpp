// The frame properties shared by every drawn control: ranges, redraws and reports, the picture
// file, the fill colours that clear it, LibraryDescription and the discarded BackPicture.
#include "shared/frame.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdpicture.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "shared/frame_draw.h"
#include "shared/gdip.h"
#include "shared/tests/frame_test_control.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace vgk {
namespace {

using test::FrameTestControl;
using test::FrameTestHost;

// Runs the call and returns the hresult of the AutomationError it throws, or S_OK when it returns
// normally; an exception of any other type is not caught here and fails the test.
std::int32_t HResultOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& e) {
        return e.hresult();
    }
    return S_OK;
}

// Each test gets a fresh FrameTestControl whose AutoRedraw starts on from FrameDefaults, so a
// stored frame setter redraws unless a test turns it off; the frame:: free functions reach the
// control only through the host h.
class FrameProperties : public ::testing::Test {
protected:
    void SetUp() override {
        // The site is attached before any setter runs, so every property report lands in
        // site.changes() for the tests to compare.
        c.setSite(&site);
        ASSERT_EQ(InitGDIPlus(false), 0);
    }
    void TearDown() override {
        // The loaded picture is dropped before the engine shuts down, so an Image made through it
        // is released while the engine still runs.
        c.Frame.BackImage.reset();
        TerminateGDIPlus();
        c.setSite(nullptr);
    }
    // A small picture file in the temporary folder.
    QString Picture(const QString& name, QColor color = Qt::red) {
        // An 8 by 6 picture of one colour saved as PNG; the width 8 is what the loading test reads
        // back. EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's fatal assertions need
        // a function returning void.
        QImage img(8, 6, QImage::Format_ARGB32);
        img.fill(color);
        const QString path = dir.file(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }

    test::RecordingSite site;
    // Message boxes the setters show go here; a test queues an answer with ui.answer before a call
    // that shows one, then reads its prompt, style and title back.
    test::ScriptedUi ui;
    test::TempDir dir;
    FrameTestControl c;
    // Members are built in declaration order, so c is constructed before h binds to it.
    FrameTestHost h{c};
};

// ---- ranges, redraws, reports ---------------------------------------------------------------

struct RangedCase {
    const char* name;
    // The setter under test, and a pointer to the FrameAppearance field it writes, so one loop can
    // drive and read any ranged property.
    void (*put)(FrameHost&, std::int32_t);
    std::int32_t FrameAppearance::*field;
    // Both bounds are inclusive: BorderShape accepts 0, 1 and 2.
    std::int32_t low, high;
};

// Eleven ranged setters; the AutoRedraw test counts its reports from the size of this table.
const RangedCase kRanged[] = {
    {"BorderGradientMode", frame::put_BorderGradientMode, &FrameAppearance::BorderGradientMode, 0,
     7},
    {"BorderShape", frame::put_BorderShape, &FrameAppearance::BorderShape, 0, 2},
    {"BorderMode", frame::put_BorderMode, &FrameAppearance::BorderMode, 0, 2},
    {"BorderWidth", frame::put_BorderWidth, &FrameAppearance::BorderWidth, 0, 1000},
    {"OutLineStyle", frame::put_OutLineStyle, &FrameAppearance::OutLineStyle, 1, 2},
    {"InLineStyle", frame::put_InLineStyle, &FrameAppearance::InLineStyle, 1, 2},
    {"OutLineWidth", frame::put_OutLineWidth, &FrameAppearance::OutLineWidth, 0, 1000},
    {"InLineWidth", frame::put_InLineWidth, &FrameAppearance::InLineWidth, 0, 1000},
    {"GraphicSmooth", frame::put_GraphicSmooth, &FrameAppearance::GraphicSmooth, 0, 2},
    {"Effect", frame::put_Effect, &FrameAppearance::Effect, 0, 1},
    {"BackGradientMode", frame::put_BackGradientMode, &FrameAppearance::BackGradientMode, 0, 7},
};

TEST_F(FrameProperties, RangedSettersStoreBothEndsAndIgnoreTheirNeighbours) {
    for (const RangedCase& k : kRanged) {
        SCOPED_TRACE(k.name);
        // The field is set directly, not through the setter, so the start value causes no report
        // or redraw.
        c.Frame.*k.field = k.low;
        site.clear();
        c.Redraws = 0;
        // Values one step outside each end, for BorderShape -1 and 3; neither may change the
        // field, redraw or report.
        for (std::int32_t bad : {k.low - 1, k.high + 1}) {
            k.put(h, bad);
            EXPECT_EQ(c.Frame.*k.field, k.low) << bad;
        }
        EXPECT_TRUE(site.changes().isEmpty());
        EXPECT_EQ(c.Redraws, 0);

        // Three stored puts follow (high, low, low), so Redraws ends at 3 and the site holds the
        // property name three times.
        k.put(h, k.high);
        EXPECT_EQ(c.Frame.*k.field, k.high);
        k.put(h, k.low);
        EXPECT_EQ(c.Frame.*k.field, k.low);
        // The same value again is still stored, redrawn and reported.
        k.put(h, k.low);
        EXPECT_EQ(c.Redraws, 3);
        EXPECT_EQ(site.changes(), QStringList(3, QString::fromLatin1(k.name)));
    }
}

TEST_F(FrameProperties, ColoursHaveNoRange) {
    const struct {
        const char* name;
        void (*put)(FrameHost&, ArgbColor);
        ArgbColor FrameAppearance::*field;
    } cases[] = {
        {"BorderColor", frame::put_BorderColor, &FrameAppearance::BorderColor},
        {"BorderLight", frame::put_BorderLight, &FrameAppearance::BorderLight},
        {"BorderShadow", frame::put_BorderShadow, &FrameAppearance::BorderShadow},
        {"BackFillStartColor", frame::put_BackFillStartColor, &FrameAppearance::BackFillStartColor},
        {"BackFillEndColor", frame::put_BackFillEndColor, &FrameAppearance::BackFillEndColor},
    };
    // Colours take any 32-bit value: zero and one with alpha 0x80 are both stored, each put
    // redraws and reports once.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        site.clear();
        c.Redraws = 0;
        k.put(h, 0); // fully transparent black
        EXPECT_EQ(c.Frame.*k.field, 0);
        k.put(h, ArgbColor(0x80123456u));
        EXPECT_EQ(c.Frame.*k.field, ArgbColor(0x80123456u));
        EXPECT_EQ(c.Redraws, 2);
        EXPECT_EQ(site.changes(), QStringList(2, QString::fromLatin1(k.name)));
    }
}

TEST_F(FrameProperties, WithoutAutoRedrawOnlyBackColorRedraws) {
    // Turning AutoRedraw off does not redraw by itself.
    frame::put_AutoRedraw(h, VariantFalse);
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_EQ(c.Frame.AutoRedraw, VariantFalse);
    for (const RangedCase& k : kRanged)
        k.put(h, k.high);
    frame::put_BorderColor(h, 1);
    frame::put_BackFillStartColor(h, 1);
    EXPECT_EQ(c.Redraws, 0);
    // One report for AutoRedraw, eleven for the ranged setters and two for the colours: setters
    // still report with AutoRedraw off, they only skip the redraw.
    EXPECT_EQ(site.changes().size(), 1 + int(std::size(kRanged)) + 2);

    // BackColor redraws even though AutoRedraw is off.
    frame::put_BackColor(h, 0x00FF0000u);
    EXPECT_EQ(c.Redraws, 1);
    EXPECT_EQ(c.get_BackColor(), 0x00FF0000u);
    EXPECT_EQ(site.changes().last(), QStringLiteral("BackColor"));

    // Any non-zero value turns it on and redraws at once.
    frame::put_AutoRedraw(h, 5);
    // The non-zero 5 is stored normalised to VariantTrue.
    EXPECT_EQ(c.Frame.AutoRedraw, VariantTrue);
    EXPECT_EQ(c.Redraws, 2);
    EXPECT_EQ(site.changes().last(), QStringLiteral("AutoRedraw"));
}

TEST_F(FrameProperties, BackTransparentIsStoredAndReportedOnly) {
    // No redraw even with AutoRedraw on from the control's defaults.
    frame::put_BackTransparent(h, VariantTrue);
    EXPECT_EQ(c.Frame.BackTransparent, VariantTrue);
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("BackTransparent")});
    // It takes part in no drawing: the frame draws the same either way.
    auto drawn = [this] {
        Surface s(60, 40);
        DrawTrace trace;
        s.setTrace(&trace);
        Graphics g(s);
        DrawBackground(g, c.Frame, 60, 40, FrameDrawStyle{});
        ReleasePooledObjects();
        // copy() takes the pixels out of the surface before it is destroyed at the end of the
        // lambda.
        return s.image().copy();
    };
    const QImage on = drawn();
    c.Frame.BackTransparent = VariantFalse;
    EXPECT_EQ(on, drawn());
}

TEST_F(FrameProperties, SurfaceErrorsFailTheSetterBeforeAnythingElse) {
    // Neither an RGB colour nor a known system colour.
    EXPECT_EQ(HResultOf([&] { frame::put_BackColor(h, 0x12345678u); }), RuntimeErrorBase + 380);
    // Values outside the signed 16-bit range, 40000 and -32769, fail with 6; 20 fits the range but
    // is refused with 380.
    EXPECT_EQ(HResultOf([&] { frame::put_MousePointer(h, 40000); }), RuntimeErrorBase + 6);
    EXPECT_EQ(HResultOf([&] { frame::put_MousePointer(h, -32769); }), RuntimeErrorBase + 6);
    EXPECT_EQ(HResultOf([&] { frame::put_MousePointer(h, 20); }), RuntimeErrorBase + 380);
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_TRUE(site.changes().isEmpty());

    // These surface properties are stored and reported but never redraw the frame.
    frame::put_MousePointer(h, 99);
    EXPECT_EQ(frame::get_MousePointer(h), 99);
    frame::put_Enabled(h, false);
    EXPECT_FALSE(frame::get_Enabled(h));
    const auto icon = std::make_shared<StdPicture>();
    frame::putref_MouseIcon(h, icon);
    EXPECT_EQ(frame::get_MouseIcon(h), icon);
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_EQ(site.changes(),
              (QStringList{QStringLiteral("MousePointer"), QStringLiteral("Enabled"),
                           QStringLiteral("MouseIcon")}));
    // The handles come back cast to 32 bits.
    EXPECT_EQ(frame::get_hWnd(h), std::int32_t(c.hWnd()));
    EXPECT_EQ(frame::get_hDC(h), std::int32_t(c.hDC()));
    EXPECT_TRUE(frame::get_Image(h));
}

TEST_F(FrameProperties, InitFrameDefaultsGivesTheControlsDefaultsWithoutReports) {
    c.Frame.BorderWidth = 9;
    c.Frame.BackPictureFile = QStringLiteral("x.png");
    c.put_BackColor(0x000000FFu);
    // Restores the control's own FrameDefaults and BackColorDefault: BorderWidth falls to the
    // FrameAppearance default 0, OutLineWidth to 10, the picture path is cleared, with no redraw
    // and no report.
    frame::InitFrameDefaults(h);
    EXPECT_EQ(c.Frame.BorderWidth, 0);
    EXPECT_EQ(c.Frame.OutLineWidth, 10);
    EXPECT_TRUE(c.Frame.BackPictureFile.isEmpty());
    EXPECT_EQ(c.get_BackColor(), 0x8000000Fu);
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_TRUE(site.changes().isEmpty());
}

// ---- BackPictureFile ----------------------------------------------------------------------------

TEST_F(FrameProperties, PictureFileLoadsTheImageAndTheSamePathDoesNothing) {
    const QString path = Picture(QStringLiteral("face.png"));
    frame::put_BackPictureFile(h, path);
    ASSERT_TRUE(c.Frame.BackImage);
    EXPECT_EQ(c.Frame.BackImage->width(), 8);
    EXPECT_EQ(c.Frame.BackPictureFile, path);
    EXPECT_EQ(c.Redraws, 1);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("BackPictureFile")});

    const Image* loaded = c.Frame.BackImage.get();
    // The same path again keeps the very same Image object, with no redraw and no report.
    frame::put_BackPictureFile(h, path);
    EXPECT_EQ(c.Frame.BackImage.get(), loaded);
    EXPECT_EQ(c.Redraws, 1);
    EXPECT_EQ(site.changes().size(), 1);

    // A file that is no picture: the path is taken, no picture is left.
    const QString text = dir.file(QStringLiteral("notes.png"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    frame::put_BackPictureFile(h, text);
    EXPECT_EQ(c.Frame.BackPictureFile, text);
    EXPECT_FALSE(c.Frame.BackImage);

    // The empty path removes the picture.
    frame::put_BackPictureFile(h, path);
    frame::put_BackPictureFile(h, QString());
    EXPECT_FALSE(c.Frame.BackImage);
    EXPECT_TRUE(c.Frame.BackPictureFile.isEmpty());
    // None of these cases showed a message box.
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(FrameProperties, AMissingPictureFileIsReportedAndKeepsTheOldPathAndPicture) {
    const QString path = Picture(QStringLiteral("face.png"));
    frame::put_BackPictureFile(h, path);
    const Image* loaded = c.Frame.BackImage.get();
    site.clear();
    c.Redraws = 0;

    // A folder and a hidden picture are not listed as files.
    const QString hidden = Picture(QStringLiteral(".face.png"));
    // A missing file, the temporary folder itself and a file whose name starts with a dot; each
    // gets its own queued answer and the count is cleared after each so every case must show
    // exactly one box.
    for (const QString& missing : {dir.file(QStringLiteral("gone.png")), dir.path(), hidden}) {
        ui.answer(vbOK);
        frame::put_BackPictureFile(h, missing);
        ASSERT_EQ(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt, missing + QStringLiteral(" does not exist"));
        EXPECT_EQ(ui.last().style, vbOKOnly);
        EXPECT_TRUE(ui.last().title.isEmpty());
        ui.clear();
    }
    // None of the three changed the stored path or picture, redrew or reported.
    EXPECT_EQ(c.Frame.BackPictureFile, path);
    EXPECT_EQ(c.Frame.BackImage.get(), loaded);
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_TRUE(site.changes().isEmpty());
}

TEST_F(FrameProperties, APathTheFileSystemRejectsFailsTheSetter) {
    const QString withNul = dir.path() + QStringLiteral("/a") + QChar(0) + QStringLiteral("b");
    // A NUL inside the path and a 5000-character name fail with error 52 instead of the
    // missing-file box, and nothing is stored or reported.
    EXPECT_EQ(HResultOf([&] { frame::put_BackPictureFile(h, withNul); }), RuntimeErrorBase + 52);
    const QString tooLong = dir.path() + QLatin1Char('/') + QString(5000, QLatin1Char('x'));
    EXPECT_EQ(HResultOf([&] { frame::put_BackPictureFile(h, tooLong); }), RuntimeErrorBase + 52);
    EXPECT_TRUE(c.Frame.BackPictureFile.isEmpty());
    EXPECT_TRUE(site.changes().isEmpty());
}

TEST_F(FrameProperties, WithoutTheEngineThePathIsStoredButNothingLoaded) {
    TerminateGDIPlus();
    // A zero token shows the engine is really shut down.
    ASSERT_EQ(GdiPlusToken(), 0u);
    const QString path = Picture(QStringLiteral("face.png"));
    frame::put_BackPictureFile(h, path);
    EXPECT_EQ(c.Frame.BackPictureFile, path);
    EXPECT_FALSE(c.Frame.BackImage);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("BackPictureFile")});

    // Once the engine runs again the face is filled, until the path is set anew.
    ASSERT_EQ(InitGDIPlus(false), 0);
    Surface s(60, 40);
    // The drawing done inside the lambda is traced, so the calls can be counted.
    const DrawTrace trace = test::TraceOf(s, [&] {
        Graphics g(s);
        DrawBackground(g, c.Frame, 60, 40, FrameDrawStyle{});
    });
    // With no image there is no DrawImage call; the background gets one FillPath instead.
    EXPECT_EQ(trace.count(TraceKind::DrawImage), 0u);
    EXPECT_EQ(trace.count(TraceKind::FillPath), 1u);
    ReleasePooledObjects();
}

TEST_F(FrameProperties, AFillColourClearsThePictureWithTwoRedrawsAndTwoReports) {
    // Each fill colour setter is tried on a freshly loaded picture.
    for (auto put : {frame::put_BackFillStartColor, frame::put_BackFillEndColor}) {
        frame::put_BackPictureFile(h, Picture(QStringLiteral("face.png")));
        ASSERT_TRUE(c.Frame.BackImage);
        site.clear();
        c.Redraws = 0;
        put(h, ArgbColor(0xFF336699u));
        EXPECT_TRUE(c.Frame.BackPictureFile.isEmpty());
        EXPECT_FALSE(c.Frame.BackImage);
        EXPECT_EQ(c.Redraws, 2);
        ASSERT_EQ(site.changes().size(), 2);
        // The picture is cleared and reported first, then the colour, each with its own redraw.
        EXPECT_EQ(site.changes()[0], QStringLiteral("BackPictureFile"));
    }
    EXPECT_EQ(c.Frame.BackFillStartColor, ArgbColor(0xFF336699u));
    EXPECT_EQ(c.Frame.BackFillEndColor, ArgbColor(0xFF336699u));
    // After the loop the site holds the second pass, so its second report is BackFillEndColor.
    EXPECT_EQ(site.changes()[1], QStringLiteral("BackFillEndColor"));

    // Without a picture, one redraw and one report.
    site.clear();
    c.Redraws = 0;
    frame::put_BackFillStartColor(h, 0);
    EXPECT_EQ(c.Redraws, 1);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("BackFillStartColor")});
}

// ---- LibraryDescription, BackPicture ------------------------------------------------------------

TEST_F(FrameProperties, LibraryDescriptionAsksTheControlsLibraryAndIgnoresItsResult) {
    // The library returns 1 only for Dark; both texts are stored and reported alike whatever the
    // result, and neither redraws.
    c.Library = [](const QString& d) { return d == QStringLiteral("Dark") ? 1 : 0; };
    for (const QString& text : {QStringLiteral("Dark"), QStringLiteral("no such entry")}) {
        frame::put_LibraryDescription(h, text);
        EXPECT_EQ(c.LibraryDescription, text);
    }
    EXPECT_EQ(c.LibraryCalls,
              (QStringList{QStringLiteral("Dark"), QStringLiteral("no such entry")}));
    EXPECT_EQ(site.changes(), QStringList(2, QStringLiteral("LibraryDescription")));
    EXPECT_EQ(c.Redraws, 0);

    // A failing library call fails the setter: the text is kept, nothing is reported.
    site.clear();
    // The text is already stored when the library call throws, yet nothing is reported, so the
    // store comes before the call and the report after it.
    c.Library = [](const QString&) -> std::int32_t { RaiseRuntimeError(53); };
    EXPECT_EQ(HResultOf([&] { frame::put_LibraryDescription(h, QStringLiteral("Bad")); }),
              RuntimeErrorBase + 53);
    EXPECT_EQ(c.LibraryDescription, QStringLiteral("Bad"));
    EXPECT_TRUE(site.changes().isEmpty());
}

TEST_F(FrameProperties, BackPictureIsDiscarded) {
    // The getter always yields no picture here.
    EXPECT_FALSE(frame::get_BackPicture(h));
    ui.answer(vbOK);
    // The new picture is refused with a message box; nothing is stored, redrawn or reported.
    frame::putref_BackPicture(h, std::make_shared<StdPicture>());
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt,
              QStringLiteral("BackPicture property has already been discarded for this new "
                             "version, please use BackPictureFile"));
    EXPECT_EQ(ui.last().style, vbOKOnly);
    EXPECT_TRUE(ui.last().title.isEmpty());
    EXPECT_TRUE(c.Frame.BackPictureFile.isEmpty());
    EXPECT_TRUE(site.changes().isEmpty());
    EXPECT_EQ(c.Redraws, 0);
}

} // namespace
} // namespace vgk
