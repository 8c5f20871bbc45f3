// Controls of one container that lie over each other: the check of the page tests and the look
// tests. A form may lay a few pairs over each other on purpose; such a pair must then overlap, so
// that an entry left behind by a move shows.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace vgk::test {

struct OverlapFault {
    const QWidget* a;
    const QWidget* b;
    bool overlaps; // true: an overlap not allowed; false: an allowed pair that no longer overlaps
};

// Of the direct children of `container` that are not hidden and that `counts` takes, each pair
// whose overlapping differs from what `allowed` says of it.
inline std::vector<OverlapFault>
OverlapFaults(const QWidget* container, const std::function<bool(const QWidget*)>& counts,
              const std::function<bool(const QWidget*, const QWidget*)>& allowed) {
    std::vector<const QWidget*> shown;
    for (const QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && counts(w)) shown.push_back(w);
    std::vector<OverlapFault> faults;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const bool overlap = shown[i]->geometry().intersects(shown[j]->geometry());
            if (overlap != allowed(shown[i], shown[j]))
                faults.push_back({shown[i], shown[j], overlap});
        }
    return faults;
}

} // namespace vgk::test
