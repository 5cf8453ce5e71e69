/*
 * Checks the three name rules that objectives use, on plain strings and without a game world. They
 * differ in strictness: exact membership, a literal prefix, and a customer's name with an optional
 * copy number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"

namespace {

namespace Names = TimeManagement::SideObjectiveNames;
using List = std::vector<std::string>;

TEST(SideObjectiveNames, AnEmptyListTakesAnyNameElseOnlyExactMembers) {
    struct Case {
        List names;
        std::string name;
        bool listed;
    };
    // An empty list accepts even an empty name, but a filled one does not. Case counts, and a
    // numbered copy such as "Mirror-1" is not a member.
    const Case cases[] = {
        {{}, "Anything", true},
        {{}, "", true},
        {{"Sink", "Mirror"}, "Mirror", true},
        {{"Sink", "Mirror"}, "mirror", false},
        {{"Sink", "Mirror"}, "Mirror-1", false},
        {{"Sink"}, "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Names::InListOrAny(c.names, c.name), c.listed) << c.name << " in " << c.names.size();
}

TEST(SideObjectiveNames, APrefixMatchesTheStartOfTheNameAsPlainText) {
    struct Case {
        List names;
        std::string name;
        bool matches;
    };
    // Here an empty list matches nothing, the opposite of the membership rule. The dot in "B.b"
    // stands for itself, so "Bob" does not match.
    const Case cases[] = {
        {{"Bob"}, "Bobby-2", true},
        {{"Bob"}, "Rob", false},
        {{"Bob"}, "Old Bob", false},
        {{"Rob", "Bob"}, "Bob-1", true},
        {{"B.b"}, "Bob", false},
        {{".*"}, "Bob", false},
        {{}, "Bob", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Names::StartsWithAny(c.names, c.name), c.matches) << c.name;
}

TEST(SideObjectiveNames, ACustomerIsTheNameOrANumberedCopyAnywhereInTheObjectsName) {
    struct Case {
        std::string customer, object;
        bool matches;
    };
    // Text may stand before the name, but after it only a copy number may follow: "Old Anna-1"
    // matches, "Annabel" does not. "A|B" is one whole name, so "A-1" is no copy of it.
    const Case cases[] = {
        {"Anna", "Anna", true},
        {"Anna", "Anna-2", true},
        {"Anna", "Old Anna-1", true},
        {"Anna", "Annabel", false},
        {"Anna", "anna-2", false},
        {"Anna", "Anna", true},
        // Characters that would be special in a pattern are only themselves.
        {"Bob+", "Bob+-1", true},
        {"Bob+", "Bobb-1", false},
        {"(", "(-1", true},
        {"A|B", "A-1", false},
        {"\\", "\\-1", true},
        // Without a name only an unnamed object would be meant.
        {"", "Anna-2", false},
        {"", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Names::IsCustomerOrCopy(c.customer, c.object), c.matches) << c.customer << " / " << c.object;
}

}  // namespace
