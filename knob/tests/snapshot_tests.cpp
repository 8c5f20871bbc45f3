// Snapshots for a person to look at (build folder's snapshots/): every body shape and gear in the
// three paint modes, pictures cut to the outline or drawn whole, every mark shape, the rotor's
// highlights, shadows, both band modes and a full knob. Each cell is also checked to show its
// body, so a blank sheet cannot pass.
#include "knob/knob.h"
#include "knob/tests/knob_fixtures.h"

#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace vgk::knob {
namespace {

using testing::KnobPtr;
using testing::NewKnob;

constexpr int Cell = 120;

// A sheet of cells; each is a fresh knob set up by its function and drawn by a full redraw.
struct Sheet {
    QImage image;
    int columns;
    Sheet(int columns, int rows)
        : image(columns * Cell, rows * Cell, QImage::Format_ARGB32), columns(columns) {
        image.fill(Qt::white);
    }
    QImage add(int index, const std::function<void(Knob&)>& setUp) {
        KnobPtr k = NewKnob(Cell, Cell);
        k->TicNum = 0;
        k->Tics.clear();
        k->KnobWidth = 80;
        k->KnobHeight = 80;
        k->MarkRadius = 0.55;
        k->DigitalVisible = VariantFalse;
        k->Value = 30;
        setUp(*k);
        k->RedrawAll();
        const QImage picture = testing::Picture(*k);
        QPainter p(&image);
        p.drawImage((index % columns) * Cell, (index / columns) * Cell, picture);
        return picture;
    }
};

// A picture with a red and blue checker and a transparent border.
QString WritePicture(const test::TempDir& dir, const char* name) {
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 4; y < 60; ++y)
        for (int x = 4; x < 60; ++x)
            img.setPixelColor(x, y, ((x / 8 + y / 8) % 2) ? QColor(200, 30, 30) : QColor(30, 30, 200));
    const QString path = dir.file(QString::fromLatin1(name));
    img.save(path, "PNG");
    return path;
}

TEST(KnobSnapshots, BodiesInThreePaintModesAndPictures) {
    test::TempDir dir;
    const QString png = WritePicture(dir, "body.png"), cut = WritePicture(dir, "body.pic");
    Sheet sheet(8, 4);
    const QImage blank = [] {
        KnobPtr k = NewKnob(Cell, Cell);
        k->TicNum = 0;
        k->Tics.clear();
        k->KnobShape = 0;
        k->RotorVisible = VariantFalse;
        k->MarkShape = 0;
        k->DigitalVisible = VariantFalse;
        k->RedrawAll();
        return testing::Picture(*k);
    }();
    for (int shape = 1; shape <= 8; ++shape)
        for (int mode = 0; mode < 4; ++mode) {
            const QImage cell = sheet.add(mode * 8 + shape - 1, [&](Knob& k) {
                k.KnobShape = shape;
                k.KnobGradientMode = 1;
                k.KnobShadowWidth = mode == 0 ? 4 : 0;
                k.KnobGradientRotated = mode == 1 ? VariantTrue : VariantFalse;
                if (mode >= 2)
                    k.put_KnobPictureFile(mode == 2 ? png : cut);
            });
            EXPECT_NE(cell.pixel(Cell / 2 - 30, Cell / 2), blank.pixel(Cell / 2 - 30, Cell / 2))
                << shape << " " << mode;
        }
    test::WriteSnapshot(sheet.image, QStringLiteral("knob_bodies"));
}

TEST(KnobSnapshots, MarksRotorsShadowsAndBands) {
    Sheet sheet(6, 3);
    for (int shape = 1; shape <= 10; ++shape)
        sheet.add(shape - 1, [&](Knob& k) {
            k.MarkShape = shape;
            k.MarkWidth = 12;
            k.MarkHeight = 16;
            k.MarkShadowWidth = shape % 2 ? 2 : 0;
            k.RotorVisible = VariantFalse;
        });
    for (int style = 0; style <= 2; ++style)
        sheet.add(10 + style, [&](Knob& k) {
            k.KnobShape = BodyGear72;
            k.RotorWidth = 50;
            k.RotorReflectionStyle = style;
            k.RotorShadowWidth = 3;
        });
    for (int mode = 0; mode <= 1; ++mode)
        sheet.add(13 + mode, [&](Knob& k) {
            k.KnobShape = BodyCircle;
            k.KnobWidth = 50;
            k.KnobHeight = 50;
            k.putProperty(QStringLiteral("AnnularNum"), Variant(std::int32_t(2)));
            k.Annulars[0].StartAngle = 135;
            k.Annulars[0].SpanAngle = 270;
            k.Annulars[0].Radius = 0.7;
            k.Annulars[0].StartWidth = 2;
            k.Annulars[0].EndWidth = 14;
            k.Annulars[0].WidthMode = mode;
            k.Annulars[0].ShadowWidth = 2;
            k.Annulars[1].Radius = 0.95;
        });
    sheet.add(15, [](Knob& k) {
        k.putProperty(QStringLiteral("TicNum"), Variant(std::int32_t(1)));
        k.Tics[0].LineRadius = 0.95;
        k.Tics[0].NumberRadius = 0.75;
        k.Tics[0].ShadowWidth = 1;
        k.KnobWidth = 60;
        k.KnobHeight = 60;
    });
    test::WriteSnapshot(sheet.image, QStringLiteral("knob_marks_rotors_bands"));
    KnobPtr full = NewKnob(300, 300);
    testing::BuildFullKnob(*full);
    full->RedrawAll();
    test::WriteSnapshot(testing::Picture(*full), QStringLiteral("knob_full"));
}

} // namespace
} // namespace vgk::knob
