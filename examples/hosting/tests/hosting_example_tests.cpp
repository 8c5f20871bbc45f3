// The hosting example as its guide (docs/HOSTING.md) describes it: what the window's controls
// show after the feed, a turn of the Knob, the save and load, the presets and the property
// sheet; the errors and refusals a host sees; and that the guide quotes the example's code as it
// stands.
#include "examples/hosting/hosting_window.h"

#include "platform/automation/errors.h"
#include "platform/control/bag_text.h"
#include "platform/control/property_bag.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/host/property_sheet.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace hosting {
namespace {

using vgk::ControlWidget;
using vgk::Variant;

Variant Get(ControlWidget* w, const char* name) {
    return w->control()->getProperty(QString::fromLatin1(name));
}
void Put(ControlWidget* w, const char* name, Variant v) {
    w->control()->putProperty(QString::fromLatin1(name), std::move(v));
}
double HandValue(ControlWidget* meter, std::int32_t hand) {
    Put(meter, "HandID", Variant(hand));
    return Get(meter, "HandValue").toDouble();
}

// A quarter turn clockwise about the widget's centre, 50 pixels out.
void QuarterTurn(QWidget* w) {
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    std::vector<QPointF> path;
    for (int deg = 0; deg <= 90; deg += 10)
        path.emplace_back(c.x() - 50 * std::cos(deg * M_PI / 180),
                          c.y() - 50 * std::sin(deg * M_PI / 180));
    Drag(w, path);
}

QByteArray BagText(ControlWidget* w) {
    vgk::PropertyBag bag;
    QString error;
    EXPECT_TRUE(w->saveBag(&bag, &error)) << error.toStdString();
    return vgk::SaveBagText(bag);
}

class HostingExample : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.ok()) << window.error().toStdString(); }
    vgk::test::ScriptedUi ui;
    HostingWindow window;
};

TEST_F(HostingExample, TheFeedReachesTheTrendAndTheMeterAndTheKnobTurnsTheSecondHand) {
    Put(window.trend(), "ScaleID", Variant(std::int32_t(0)));
    EXPECT_EQ(Get(window.trend(), "ScaleDisplayMax").toDouble(), 100);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(window.feed(), 1) << i;
    EXPECT_EQ(HandValue(window.meter(), 0), HostingWindow::curve(29));
    EXPECT_EQ(HandValue(window.meter(), 1), 0);
    // The Trend's variable 0 holds the points in time order (buffer index 1 the oldest); a
    // variable that does not exist stores none.
    for (std::int32_t index : {1, 30}) {
        Variant args[] = {Variant(std::int32_t(0)), Variant(index), Variant(), Variant()};
        EXPECT_EQ(window.trend()
                      ->control()
                      ->invokeByName("GetXYValueFromBuf", vgk::DispKind::Method, args)
                      .toLong(),
                  1);
        EXPECT_EQ(args[3].toDouble(), HostingWindow::curve(index - 1));
    }
    Variant none[] = {Variant(std::int32_t(99)), Variant(1.0)};
    EXPECT_EQ(window.trend()->control()->invokeByName("AddY", vgk::DispKind::Method, none).toLong(),
              0);

    QuarterTurn(window.knob());
    const double knob = Get(window.knob(), "Value").toDouble();
    EXPECT_GT(window.turns(), 0);
    // The moves after the first turn it 70 degrees of the ValuePerTurn 133.33.
    EXPECT_NEAR(knob, 133.33 * 70 / 360, 0.01);
    EXPECT_EQ(HandValue(window.meter(), 1), knob);
    EXPECT_EQ(HandValue(window.meter(), 0), HostingWindow::curve(29));
    // The change handler read both hands from inside the put and put the selector back.
    EXPECT_EQ(window.status(), QStringLiteral("hand 0: %1  hand 1: %2")
                                   .arg(HostingWindow::curve(29), 0, 'f', 1)
                                   .arg(knob, 0, 'f', 1));
}

// The window as a user sees it after a while: the curve on the chart, both hands, the copy and
// the preset (a snapshot for a person to look at).
TEST_F(HostingExample, Snapshot) {
    for (int i = 0; i < 60; ++i)
        window.feed();
    QuarterTurn(window.knob());
    vgk::test::TempDir dir;
    ASSERT_TRUE(window.saveAndLoad(dir.path() + QStringLiteral("/Meter.bag")));
    EXPECT_EQ(window.applyPreset(QStringLiteral("frmMeterDemo1/Meter1")), 1);
    EXPECT_FALSE(vgk::test::WriteSnapshot(window.grab().toImage(), QStringLiteral("hosting_window"))
                     .isEmpty());
}

TEST_F(HostingExample, ASavedMeterLoadsIntoANewControlAsItWas) {
    for (int i = 0; i < 5; ++i)
        window.feed();
    QuarterTurn(window.knob());
    vgk::test::TempDir dir;
    const QString path = dir.path() + QStringLiteral("/Meter.bag");
    ASSERT_TRUE(window.saveAndLoad(path)) << window.error().toStdString();
    EXPECT_EQ(Get(window.copy(), "HandNum").toLong(), 2);
    EXPECT_EQ(HandValue(window.copy(), 0), HostingWindow::curve(4));
    EXPECT_EQ(HandValue(window.copy(), 1), HandValue(window.meter(), 1));
    // The file names the class it was saved from on its first line.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readLine().trimmed(), QByteArray("# Meter vgkMeter.Meter"));
    HandValue(window.meter(), 0);
    HandValue(window.copy(), 0);
    EXPECT_EQ(BagText(window.copy()), BagText(window.meter()));
}

TEST_F(HostingExample, PresetsApplyByNameAndAnswerWithTheirCodes) {
    const QByteArray plain = BagText(window.preset());
    EXPECT_EQ(window.applyPreset(QStringLiteral("no such preset")), -2);
    EXPECT_EQ(BagText(window.preset()), plain);
    EXPECT_EQ(window.applyPreset(QStringLiteral("frmMeterDemo1/Meter1")), 1);
    EXPECT_NE(BagText(window.preset()), plain);
    // Names are matched exactly.
    EXPECT_EQ(window.applyPreset(QStringLiteral("frmmeterdemo1/meter1")), -2);
}

TEST_F(HostingExample, ThePropertySheetShowsTheMetersPages) {
    window.meter()->setUserMode(false);
    vgk::PropertySheet sheet(*window.meter());
    EXPECT_TRUE(sheet.errors().isEmpty()) << sheet.errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(sheet.pageCount(), 9);
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
    sheet.cancel();
}

// What a host sees when a call goes wrong: errors for unknown names and values that do not
// convert, silence for values a setter refuses.
TEST_F(HostingExample, ErrorsAndRefusals) {
    auto hresultOf = [](auto&& call) {
        try {
            call();
        } catch (const vgk::AutomationError& e) {
            return e.hresult();
        }
        return std::int32_t(0);
    };
    vgk::UserControl& m = *window.meter()->control();
    EXPECT_EQ(hresultOf([&] { m.putProperty("HandValu", Variant(1.0)); }),
              vgk::DISP_E_UNKNOWNNAME);
    EXPECT_EQ(hresultOf([&] { m.putProperty("HandValue", Variant("fast")); }),
              vgk::DISP_E_TYPEMISMATCH);
    EXPECT_EQ(hresultOf([&] { m.putProperty("HandNum", Variant(1e12)); }), vgk::DISP_E_OVERFLOW);
    Variant extra[] = {Variant(std::int32_t(1))};
    EXPECT_EQ(hresultOf([&] { m.invokeByName("vgkRedraw", vgk::DispKind::Method, extra); }),
              vgk::DISP_E_BADPARAMCOUNT);
    // Numeric text converts.
    m.putProperty("HandID", Variant(std::int32_t(0)));
    m.putProperty("HandValue", Variant("12.5"));
    EXPECT_EQ(m.getProperty("HandValue").toDouble(), 12.5);
    // Outside the hand's Min..Max: kept as it was, no error, no report.
    int reports = 0;
    window.meter()->setPropertyChangedHandler([&](const QString&) { ++reports; });
    m.putProperty("HandValue", Variant(150.0));
    m.putProperty("HandWidth", Variant(std::int32_t(500)));
    EXPECT_EQ(m.getProperty("HandValue").toDouble(), 12.5);
    EXPECT_EQ(m.getProperty("HandWidth").toLong(), 14);
    EXPECT_EQ(reports, 0);
    // A container that refuses the change keeps the value.
    window.meter()->setCanPropertyChangeHandler(
        [](const QString& name) { return name != QLatin1String("HandValue"); });
    m.putProperty("HandValue", Variant(30.0));
    EXPECT_EQ(m.getProperty("HandValue").toDouble(), 12.5);
    // A Knob clamps instead.
    window.knob()->control()->putProperty("Value", Variant(150.0));
    EXPECT_EQ(Get(window.knob(), "Value").toDouble(), 100);
}

// A change handler is called from inside the put it reports; a put it makes itself reports
// from inside the handler.
TEST_F(HostingExample, ChangeReportsArriveFromInsideThePut) {
    ControlWidget* meter = window.meter();
    QStringList seen;
    int depth = 0;
    meter->setPropertyChangedHandler([&](const QString& name) {
        seen << QStringLiteral("%1@%2").arg(name).arg(depth);
        if (name != QLatin1String("HandValue") || depth > 0) return;
        ++depth;
        Put(meter, "HandID", Variant(std::int32_t(0)));
        --depth;
    });
    Put(meter, "HandID", Variant(std::int32_t(1)));
    Put(meter, "HandValue", Variant(40.0));
    EXPECT_EQ(seen, QStringList({"HandID@0", "HandValue@0", "HandID@1"}));
}

// The Trend's VarLatestBufIndex reports itself changed when read: a handler that reads it on
// that report is called from inside its own read.
TEST_F(HostingExample, ReadingVarLatestBufIndexReportsIt) {
    QStringList seen;
    window.trend()->setPropertyChangedHandler([&](const QString& name) { seen << name; });
    window.feed();
    EXPECT_EQ(Get(window.trend(), "VarLatestBufIndex").toLong(), 0);
    EXPECT_EQ(seen, QStringList({"VarLatestBufIndex"}));
}

// A program that moves elsewhere registers the libraries into a registry of its own: the
// registration tool writes the entries, and the controls are created through that folder alone.
TEST(HostingDeployment, ARegistryOfItsOwn) {
    vgk::test::ScriptedUi ui;
    vgk::test::TempDir dir;
    const QString folder = dir.path() + QStringLiteral("/registry");
    ControlWidget w;
    QString error;
    EXPECT_FALSE(w.create(QStringLiteral("vgkMeter.Meter"), vgk::Registry(folder), nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("ActiveX component can't create object: the class "
                                    "vgkMeter.Meter is not registered"));

    QProcess tool;
    tool.start(QStringLiteral(VGK_REGSVR), {QStringLiteral("--registry"), folder,
                                            QStringLiteral(VGK_METER_LIBRARY)});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const auto entry = vgk::Registry(folder).find(QStringLiteral("vgkmeter.meter"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->library, QFileInfo(QStringLiteral(VGK_METER_LIBRARY)).canonicalFilePath());
    ASSERT_TRUE(w.create(QStringLiteral("vgkMeter.Meter"), vgk::Registry(folder), nullptr, &error))
        << error.toStdString();
    EXPECT_EQ(w.control()->className(), QStringLiteral("Meter"));
    // The Trend was not registered there.
    EXPECT_FALSE(w.create(QStringLiteral("vgkTrend.Trend"), vgk::Registry(folder), nullptr, &error));
}

// A saved file names its class on its first line: a Gauge's file given to a Knob is refused
// with both classes named, and the widget keeps the control it had.
TEST_F(HostingExample, ASavedFileOfAnotherClassIsRefused) {
    vgk::test::TempDir dir;
    ControlWidget gauge;
    QString error;
    ASSERT_TRUE(gauge.create(QStringLiteral("vgkGauge.Gauge"), nullptr, &error))
        << error.toStdString();
    ASSERT_TRUE(gauge.saveFile(dir.file("gauge.bag"), &error)) << error.toStdString();
    vgk::UserControl* const knob = window.knob()->control();
    EXPECT_FALSE(window.knob()->createFromFile(QStringLiteral("vgkKnob.Knob"),
                                               dir.file("gauge.bag"), &error));
    EXPECT_EQ(error, dir.file("gauge.bag") +
                         QStringLiteral(": the file holds a saved Gauge "
                                        "(vgkGauge.Gauge), not a Knob (vgkKnob.Knob)"));
    EXPECT_EQ(window.knob()->control(), knob);
    EXPECT_TRUE(window.copy()->createFromFile(QStringLiteral("vgkGauge.Gauge"),
                                              dir.file("gauge.bag"), &error))
        << error.toStdString();
}

// The guide's list of headers (section 2) names every project header the example includes,
// and each header it names exists.
TEST(HostingGuide, ListsTheHeadersTheExampleIncludes) {
    auto read = [](const QString& relative) {
        QFile f(QStringLiteral(VGK_SOURCE_DIR "/") + relative);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
        return QString::fromUtf8(f.readAll());
    };
    const QString guide = read(QStringLiteral("docs/HOSTING.md"));
    const QString section =
        guide.section(QStringLiteral("## 2. "), 1).section(QStringLiteral("\n## "), 0, 0);
    QStringList listed;
    static const QRegularExpression row(QStringLiteral("^\\| `(platform/[a-z_/]+\\.h)` \\|"),
                                        QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(section); it.hasNext();)
        listed << it.next().captured(1);
    EXPECT_GE(listed.size(), 5);
    for (const QString& h : listed)
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(VGK_SOURCE_DIR "/") + h)) << h.toStdString();
    static const QRegularExpression include(QStringLiteral("^#include \"(platform/[^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (const char* file : {"examples/hosting/hosting_window.cpp",
                             "examples/hosting/hosting_window.h", "examples/hosting/main.cpp"})
        for (auto it = include.globalMatch(read(QString::fromLatin1(file))); it.hasNext();) {
            const QString h = it.next().captured(1);
            EXPECT_TRUE(listed.contains(h)) << file << " includes " << h.toStdString()
                                            << ", which section 2 of docs/HOSTING.md does not list";
        }
}

// Every C++ block of the guide is the example's code, character for character.
TEST(HostingGuide, QuotesTheExampleAsItStands) {
    auto read = [](const char* relative) {
        QFile f(QStringLiteral(VGK_SOURCE_DIR "/") + QString::fromLatin1(relative));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative;
        return QString::fromUtf8(f.readAll());
    };
    const QString guide = read("docs/HOSTING.md");
    const QString code = read("examples/hosting/hosting_window.cpp") +
                         read("examples/hosting/hosting_window.h") +
                         read("examples/hosting/main.cpp") +
                         read("examples/hosting/CMakeLists.txt");
    static const QRegularExpression block(QStringLiteral("```(cpp|cmake)\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    int quoted = 0;
    for (auto it = block.globalMatch(guide); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == QLatin1String("cmake") &&
            !m.captured(2).startsWith(QLatin1String("# examples/hosting")))
            continue; // the out-of-tree lines are the reader's own
        ++quoted;
        QString text = m.captured(2);
        if (text.startsWith(QLatin1String("# examples/hosting")))
            text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        EXPECT_TRUE(code.contains(text)) << "docs/HOSTING.md quotes code the example does not hold:\n"
                                         << text.toStdString();
    }
    EXPECT_GE(quoted, 5);
}

} // namespace
} // namespace hosting
