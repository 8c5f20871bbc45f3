// The Meter's property bag: the user-control values, AutoResize, the frame, then the panel,
// annular, caption, font, hand and tic blocks (a count key, then every item's keys), written and
// read in that order. Reading rebuilds each list from blank records (the annular and tic lists
// only for a stored count above 0; a count above a list's limit leaves the list as it was), loads
// the pictures through their setters with PanelID and HandID stepped, and ends with one full
// redraw. Every key is a step of its own: one the bag refuses or whose value does not convert is
// left.
#include "meter/meter.h"
#include "meter/meter_lists.h"

#include "platform/control/property_bag.h"
#include "shared/frame_bag.h"
#include "shared/step_guard.h"

#include <algorithm>

namespace vgk::meter {

namespace {

const QString& AutoResizeKey() {
    static const QString key = QStringLiteral("AutoResize");
    return key;
}

// A list that may be empty (annulars, tic sets): read only for a stored count above 0; any other
// count, or one that does not convert, leaves the list as it was.
template <class R>
void ReadListWhenFilled(const PropertyBag& bag, Meter& m, const schema::ItemList<Meter, R>& list) {
    std::int32_t n = 0;
    if (!GuardedStep(
            [&] { n = bag.ReadProperty(list.countName, Variant(list.bagCountDefault)).toLong(); }))
        return;
    if (n > 0) schema::ReadList(bag, m, list);
}

// The rows of a list's schema in the bag's writing order: each move puts its row right after the
// row it names.
template <class R>
std::vector<const schema::Row<Meter, R>*> WritingOrder(const schema::Schema<Meter, R>& s,
                                                       const std::vector<TicWriteMove>& moves) {
    std::vector<const schema::Row<Meter, R>*> out;
    auto moved = [&](const QString& name) {
        return std::any_of(moves.begin(), moves.end(),
                           [&](const TicWriteMove& m) { return m.row == name; });
    };
    for (const auto& row : s.rows()) {
        if (moved(row.name)) continue;
        out.push_back(&row);
        for (const TicWriteMove& m : moves)
            if (m.after == row.name)
                if (const auto* r = s.find(m.row)) out.push_back(r);
    }
    return out;
}

// The count key, then each item's keys in writing order.
template <class R>
void WriteListInOrder(PropertyBag& bag, const Meter& m, const schema::ItemList<Meter, R>& list,
                      const std::vector<TicWriteMove>& moves) {
    const std::int32_t count = m.*list.count;
    GuardedStep(
        [&] { bag.WriteProperty(list.countName, Variant(count), Variant(list.bagCountDefault)); });
    const auto& items = m.*list.items;
    const std::size_t n = std::min(items.size(), std::size_t(std::max(count, 0)));
    const auto order = WritingOrder(*list.schema, moves);
    for (std::size_t i = 0; i < n; ++i)
        for (const auto* row : order)
            bag::WriteRow(bag, *row, items[i], int(i));
}

} // namespace

void Meter::WriteProperties(PropertyBag& bag) {
    Host h = frameHost();
    bag::WriteUserControlValues(bag, h);
    GuardedStep([&] {
        bag.WriteProperty(AutoResizeKey(), Variant::fromBoolean(AutoResize),
                          Variant::fromBoolean(VariantTrue));
    });
    bag::WriteFrameValues(bag, h);
    schema::WriteList(bag, *this, PanelList());
    schema::WriteList(bag, *this, AnnularList());
    bag::WriteCaptions(bag, h);
    bag::WriteFonts(bag, h);
    schema::WriteList(bag, *this, HandList());
    WriteListInOrder(bag, *this, TicList(), TicWriteOrder());
}

void Meter::ReadProperties(PropertyBag& bag) {
    Host h = frameHost();
    // 1. Straight to the control window: no redraw.
    bag::ReadUserControlValues(bag, h);
    // 2. AutoResize, AutoRedraw, the background picture through its setter, the other frame keys.
    GuardedStep([&] {
        AutoResize =
            bag.ReadProperty(AutoResizeKey(), Variant::fromBoolean(VariantTrue)).toBoolean();
    });
    bag::ReadFrameValues(bag, h);
    // 3.-9. The lists; the panels' and hands' pictures through their setters.
    schema::ReadList(bag, *this, PanelList());
    ReadListWhenFilled(bag, *this, AnnularList());
    bag::ReadCaptions(bag, h);
    bag::ReadFonts(bag, h);
    schema::ReadList(bag, *this, HandList());
    GuardedStep([this] {
        if (GrabbedHand > HandNum - 1) GrabbedHand = -1;
    });
    ReadListWhenFilled(bag, *this, TicList());
    // 10. One full redraw, whatever AutoRedraw holds.
    GuardedStep([this] { RedrawAll(); });
}

} // namespace vgk::meter
