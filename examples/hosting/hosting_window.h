// The hosting example's window: a Trend fed point by point, a Meter whose first hand follows the
// newest point, a Knob that turns the Meter's second hand, a copy of the Meter saved to a file and
// loaded into a new control, and a Meter dressed by a shipped preset. Everything is reached by
// name through the controls' automation interfaces, as any program of one's own would.
#pragma once

#include "platform/automation/variant.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;

namespace vgk {
class ControlWidget;
}

namespace hosting {

class HostingWindow : public QWidget {
public:
    // Places the controls; *error tells what could not be created (the window is then empty).
    explicit HostingWindow(QWidget* parent = nullptr);

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    // One step of the feed (the program's timer calls it): the next point of the curve goes to
    // the Trend and to the Meter's first hand. Returns what AddY returned (1: stored).
    std::int32_t feed();
    // The value the feed sends at step n.
    static double curve(int n);

    // Saves the Meter to a bag file and loads that file into the copy; false and error() on
    // failure.
    bool saveAndLoad(const QString& path);
    // Applies a preset of the Meter's style library to the preset Meter by its name
    // ("<form>/<name>"); returns LoadFromLibrary's code.
    std::int32_t applyPreset(const QString& name);
    // Opens the Meter's property pages as at design time (modal).
    void showProperties();

    vgk::ControlWidget* trend() const { return trend_; }
    vgk::ControlWidget* meter() const { return meter_; }
    vgk::ControlWidget* knob() const { return knob_; }
    vgk::ControlWidget* copy() const { return copy_; }
    vgk::ControlWidget* preset() const { return preset_; }
    // The last text of the line under the Meter ("hand 0: 50.0  hand 1: 0.0").
    QString status() const;
    int turns() const { return turns_; }

private:
    void onMeterChanged(const QString& name);

    vgk::ControlWidget* trend_ = nullptr;
    vgk::ControlWidget* meter_ = nullptr;
    vgk::ControlWidget* knob_ = nullptr;
    vgk::ControlWidget* copy_ = nullptr;
    vgk::ControlWidget* preset_ = nullptr;
    QLabel* status_ = nullptr;
    QString error_;
    int step_ = 0;
    int turns_ = 0;
    bool inChangeHandler_ = false;
};

// A left-button drag through a host widget, as a user's hand gives it: the button pressed at the
// first point, moved through the others, let go at the last.
void Drag(QWidget* w, const std::vector<QPointF>& path);

} // namespace hosting
