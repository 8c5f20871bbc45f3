// The rules every chart property accessor of the Trend follows: the range kinds of the setters,
// the selector and count setters of the item lists, the picture-file setters and the fill
// colours that end a picture fill. The store, redraw and report end of a setter is
// Trend::FinishSetter (Trend::FinishCountSetter for the counts).
#pragma once

#include "platform/automation/errors.h"
#include "platform/draw/draw.h"
#include "platform/forms/msgbox.h"
#include "shared/gdip.h"
#include "trend/trend.h"

#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

namespace vgk::trend {

// ---- range kinds ----
inline bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return lo <= v && v <= hi;
}
inline bool InRange(double v, double lo, double hi) {
    return lo <= v && v <= hi;
}
inline bool IsFraction(double v) {
    return 0 <= v && v <= 1;
}
inline bool IsOffset(std::int32_t v, std::int32_t bound) {
    return std::llabs(std::int64_t(v)) <= bound;
}
inline bool IsFontIndex(const Trend& t, std::int32_t v) {
    return v >= 0 && v <= t.FontNum - 1;
}

// The text a message box of a setter shows for a failure.
inline QString FailureText(const std::exception& e) {
    if (const auto* a = dynamic_cast<const AutomationError*>(&e)) return a->description();
    return RuntimeErrorText(7);
}

// A selector (a name ending in ID): 0 to count - 1 of a list that is not empty; reports and
// never redraws.
inline void PutSelector(Trend& t, std::int32_t& selector, std::int32_t count, std::int32_t v,
                        const QString& name) {
    if (count < 1 || v < 0 || v > count - 1) return;
    selector = v;
    t.PropertyChanged(name);
}

// A count setter. Lists that keep one item (minCount 1) take 1 to maxCount and ignore the
// current count; lists that may be empty ignore a count above maxCount and are emptied by one
// below 1. The list keeps its first items; new ones take makeDefault(). The selector falls back
// to 0 past the end; afterResize() then repairs references and runs layout routines. A failure
// shows its text in a message box and leaves the list as it was.
template <class Record, class MakeDefault, class AfterResize>
void PutListCount(Trend& t, std::vector<Record>& list, std::int32_t& count, std::int32_t& selector,
                  std::int32_t v, std::int32_t minCount, std::int32_t maxCount, const QString& name,
                  MakeDefault makeDefault, AfterResize afterResize) {
    if (v > maxCount) return;
    if (minCount >= 1 && (v < minCount || v == count)) return;
    try {
        if (v < 1) {
            std::vector<Record>().swap(list);
            count = 0;
            selector = 0;
        } else {
            std::vector<Record> resized;
            resized.reserve(std::size_t(v));
            for (std::size_t i = 0; i < list.size() && i < std::size_t(v); ++i)
                resized.push_back(list[i]);
            while (resized.size() < std::size_t(v))
                resized.push_back(makeDefault());
            list.swap(resized);
            count = v;
            if (selector > count - 1) selector = 0;
        }
        afterResize();
    } catch (const std::exception& e) {
        MsgBox(FailureText(e), vbOKOnly);
        return;
    }
    t.FinishCountSetter(name);
}

// Whether a picture path names an existing normal file (a folder or a hidden file does not).
inline bool NormalFileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

// A picture-file setter of the selected item: nothing on an empty list or for the path the item
// holds; a missing file is shown and changes nothing; otherwise the path is stored and, while
// the engine runs, the old image disposed and the new one loaded (a failed load leaves none).
// It never raises an error.
template <class Record>
void PutItemPictureFile(Trend& t, std::vector<Record>& list, std::int32_t id, const QString& path,
                        const QString& name) {
    if (id < 0 || std::size_t(id) >= list.size()) return;
    Record& r = list[std::size_t(id)];
    if (path == r.PictureFile) return;
    if (!path.isEmpty() && !NormalFileExists(path)) {
        MsgBox(path + QStringLiteral(" does not exist"), vbOKOnly);
        return;
    }
    r.PictureFile = path;
    if (GdiPlusToken() > 0) {
        r.PictureImage.reset();
        if (!path.isEmpty()) r.PictureImage = std::shared_ptr<Image>(Image::fromFile(path));
    }
    try {
        t.FinishSetter(name);
    } catch (const std::exception&) {
    }
}

// A fill colour of an item that may show a picture: stores the colour, and when the item holds
// a picture path clears it through the item's own picture-file setter (which redraws and
// reports that property), then redraws and reports the colour.
template <class ClearPicture>
void PutItemFillColor(Trend& t, ArgbColor& field, const QString& pictureFile, ArgbColor v,
                      ClearPicture clearPicture, const QString& name) {
    field = v;
    if (!pictureFile.isEmpty()) clearPicture(QString());
    t.FinishSetter(name);
}

} // namespace vgk::trend
