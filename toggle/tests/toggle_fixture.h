// A Toggle on a recording site, its surface traced, its events recorded by name.
#pragma once

#include "platform/automation/stdpicture.h"
#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "platform/runtime/sound.h"
#include "platform/surface/surface.h"
#include "tests/support/test_site.h"
#include "toggle/toggle.h"

#include <QImage>
#include <QStringList>

#include <memory>

namespace vgk::toggle::testing {

struct Fixture {
    explicit Fixture(int w = 100, int h = 40, bool userMode = true) {
        site.setUserMode(userMode);
        t = NewControl<Toggle>();
        t->setSite(&site);
        t->advise([this](std::int32_t, const QString& name, std::span<Variant*>) {
            events << name;
        });
        t->setExtent(w, h);
        t->Image().setTrace(&trace);
        t->initNew();
        events.clear(); // the first Resize
    }
    ~Fixture() {
        t->Image().setTrace(nullptr);
        t->setSite(nullptr);
    }
    void put(const char* name, const Variant& v) { t->putProperty(QString::fromLatin1(name), v); }
    Variant get(const char* name) { return t->getProperty(QString::fromLatin1(name)); }
    void press(std::int16_t button = 1) { t->MouseDown(button, 0, 5, 5); }
    void release(std::int16_t button = 1) { t->MouseUp(button, 0, 5, 5); }
    // The filled polygons of the trace, in drawing order.
    std::vector<const TraceItem*> polygons() const { return trace.of(TraceKind::FillPolygon); }
    // The picture as it stands.
    QImage picture() const { return t->Image().image().copy(); }

    test::RecordingSite site;
    std::shared_ptr<Toggle> t;
    DrawTrace trace;
    QStringList events;
};

// A custom picture of the size, filled with one colour.
inline std::shared_ptr<StdPicture> SolidPicture(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour);
    return StdPicture::create(img);
}

} // namespace vgk::toggle::testing
