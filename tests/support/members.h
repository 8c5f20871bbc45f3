// A control's members as (kind, name, dispatch id), read from its checked-in list or taken from
// its member table and events, so a test can hold the interface's numbering fixed.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"

#include <QString>

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace vgk::test {

struct Member {
    QString kind; // "method", "property" or "event"
    QString name;
    std::int32_t id = 0;
    bool operator<(const Member& o) const {
        return std::tie(kind, name, id) < std::tie(o.kind, o.name, o.id);
    }
};
using MemberSet = std::set<Member>;

// Lines "kind name id" (the id decimal or 0x hexadecimal; "#" starts a comment). A line that
// does not parse is reported as a member of kind "bad".
MemberSet ReadMemberList(const QString& path);
// Every method and property of the table (the get, put and put-by-reference entries of a property
// count once) and every event.
MemberSet MembersOf(const DispatchTable& table, const std::vector<EventDesc>& events);
// "kind name id" per member, for messages.
QString Describe(const MemberSet& members);
// Expects the members of the table and events to be exactly those of the list, reporting what is
// listed but missing and what is present but not listed.
void ExpectMembersAsListed(const QString& listPath, const DispatchTable& table,
                           const std::vector<EventDesc>& events);
// The properties whose put declares its value in/out, in declaration order.
std::vector<QString> InOutPuts(const DispatchTable& table);
// Expects exactly `names` (in declaration order) to declare their put's value in/out, and a put
// of the last one on the live control to store the value and leave the caller's as it was.
void ExpectInOutPuts(Dispatchable& control, std::initializer_list<const char*> names);
// Prints the declared members that are not bound yet, under the control's name.
void PrintUnboundMembers(const char* control, const DispatchTable& table);
// The declared members that are not bound yet, one "name (kind id)" each, in declaration order.
std::vector<QString> UnboundMembers(const DispatchTable& table);

} // namespace vgk::test
