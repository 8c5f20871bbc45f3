/*
 * Builds sets of (kind, name, id) members from a checked-in list file and from a control's
 * dispatch table and events. It then compares the two sets with set differences, so a test fails
 * on any member that is added, dropped or renumbered. Both sides are std::set ordered by
 * Member::operator<, which the differences rely on and which collapses duplicates. Unbound table
 * entries and in/out puts are also formatted here, for printing and for expectations run against a
 * live control.
 */
#include "tests/support/members.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace vgk::test {

MemberSet ReadMemberList(const QString& path) {
    MemberSet out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // An unreadable list yields one "bad" member carrying the path, so the comparison reports
        // it as listed but missing instead of passing on an empty list.
        out.insert({QStringLiteral("bad"), QStringLiteral("cannot read ") + path, 0});
        return out;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Everything from the first "#" on is dropped before trimming, so comment-only and blank
        // lines are skipped.
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QStringList parts = line.split(QRegularExpression(QStringLiteral("\\s+")));
        bool ok = parts.size() == 3;
        // Base 0 takes decimal, 0x hexadecimal and a leading 0 as octal. A wrong field count or an
        // unparsable id leaves ok false, and the whole line becomes the name of a "bad" member.
        const qlonglong id = ok ? parts[2].toLongLong(&ok, 0) : 0;
        if (!ok) {
            out.insert({QStringLiteral("bad"), line, 0});
            continue;
        }
        // Going through uint32 lets a hex id with the top bit set match the table's signed id:
        // 0x80010001 reads as 2147549185 and becomes -2147418111.
        out.insert({parts[0], parts[1], std::int32_t(std::uint32_t(id))});
    }
    return out;
}

MemberSet MembersOf(const DispatchTable& table, const std::vector<EventDesc>& events) {
    MemberSet out;
    // Every non-method entry counts as "property", so a property's get, put and put-by-reference
    // entries give equal members that the set keeps once.
    for (const DispEntry& e : table.entries())
        out.insert(
            {e.kind == DispKind::Method ? QStringLiteral("method") : QStringLiteral("property"),
             e.name, e.id});
    for (const EventDesc& e : events)
        out.insert({QStringLiteral("event"), e.name, e.id});
    return out;
}

QString Describe(const MemberSet& members) {
    QString s;
    // %1 and %2 are filled first, then the id as eight zero-padded hex digits of its unsigned
    // value, so -2147418111 prints as 0x80010001.
    for (const Member& m : members)
        s += QStringLiteral("  %1 %2 0x%3\n")
                 .arg(m.kind, m.name)
                 .arg(std::uint32_t(m.id), 8, 16, QLatin1Char('0'));
    return s;
}

std::vector<QString> UnboundMembers(const DispatchTable& table) {
    std::vector<QString> out;
    QStringList seen;
    for (const DispEntry* e : table.unbound()) {
        const QString kind =
            e->kind == DispKind::Method ? QStringLiteral("method") : QStringLiteral("property");
        const QString text = QStringLiteral("%1 (%2 0x%3)")
                                 .arg(e->name, kind)
                                 .arg(std::uint32_t(e->id), 8, 16, QLatin1Char('0'));
        // Entries that format the same, such as the get and put of one unbound property, are
        // listed once, at their first position.
        if (seen.contains(text)) continue;
        seen << text;
        out.push_back(text);
    }
    return out;
}

void ExpectMembersAsListed(const QString& listPath, const DispatchTable& table,
                           const std::vector<EventDesc>& events) {
    const MemberSet expected = ReadMemberList(listPath);
    const MemberSet actual = MembersOf(table, events);
    MemberSet missing, extra;
    // Differences are taken in both directions, and each needs both ranges sorted by the same
    // order, which the sets give.
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << "listed but not in the control:\n"
                                 << Describe(missing).toStdString();
    EXPECT_TRUE(extra.empty()) << "in the control but not listed:\n"
                               << Describe(extra).toStdString();
}

std::vector<QString> InOutPuts(const DispatchTable& table) {
    std::vector<QString> out;
    for (const DispPropertyInfo& p : table.properties())
        if (p.putValueInOut) out.push_back(p.name);
    return out;
}

void ExpectInOutPuts(Dispatchable& control, std::initializer_list<const char*> names) {
    std::vector<QString> expected;
    for (const char* n : names)
        expected.push_back(QString::fromLatin1(n));
    // Order matters: the same names in another order fail.
    EXPECT_EQ(InOutPuts(control.dispatchTable()), expected);
    if (expected.empty()) return;
    // The put goes through invokeByName with a one-element span, so the value is passed by
    // reference. The caller's Variant must come back unchanged, and the getter must return the
    // stored value.
    Variant colour(std::int32_t(0x40FF0000));
    control.invokeByName(expected.back(), DispKind::PropertyPut, std::span<Variant>(&colour, 1));
    EXPECT_EQ(colour.toLong(), 0x40FF0000);
    EXPECT_EQ(control.getProperty(expected.back()).toLong(), 0x40FF0000);
}

void PrintUnboundMembers(const char* control, const DispatchTable& table) {
    const std::vector<QString> unbound = UnboundMembers(table);
    // Only printed, never a failure, so a test can report how much is left unbound.
    std::printf("%s: %zu declared members not bound yet\n", control, unbound.size());
    for (const QString& m : unbound)
        std::printf("  %s\n", qPrintable(m));
}

} // namespace vgk::test
