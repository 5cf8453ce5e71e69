/*
 * Runs the set beside a plain vector that serves as its model: after the adds and after each
 * removal both must hold the same members in the same order. One parameterised body covers several
 * sizes. A separate test builds two sets along different paths, because equality is to depend on
 * the members and their order and not on what was added or removed before.
 */
#include "core/InsertionOrderedSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Root::InsertionOrderedSet;

std::vector<std::string> Members(const InsertionOrderedSet<std::string>& set) { return {set.begin(), set.end()}; }

// Sizes on both sides of the point where the set starts to keep a hash index.
class InsertionOrderedSetSizes : public ::testing::TestWithParam<int> {};

TEST_P(InsertionOrderedSetSizes, AgreesWithAPlainListThroughAddsAndRemoves) {
    const int n = GetParam();
    InsertionOrderedSet<std::string> set;
    std::vector<std::string> model;
    for (int i = 0; i < 2 * n; ++i) {
        const std::string id = "id" + std::to_string((i * 5) % n);  // every id arrives twice
        const bool fresh = std::find(model.begin(), model.end(), id) == model.end();
        EXPECT_EQ(set.Add(id), fresh) << id;
        if (fresh) model.push_back(id);
    }
    ASSERT_EQ(Members(set), model);
    while (!model.empty()) {
        // Taking the middle member leaves neighbours on both sides, so the order of those behind
        // it is checked too: of nine members index 4 goes and four must close up.
        const std::string id = model[model.size() / 2];
        EXPECT_TRUE(set.Remove(id)) << id;
        EXPECT_FALSE(set.Remove(id)) << id;
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(model.size() / 2));
        ASSERT_EQ(Members(set), model) << "removed " << id;
        EXPECT_FALSE(set.Contains(id)) << id;
        for (auto& left : model) EXPECT_TRUE(set.Contains(left)) << left;
        // The returned id is taken out again at once, so the set matches the model when the next
        // round starts.
        EXPECT_TRUE(set.Add(id)) << "a removed id can come back: " << id;
        EXPECT_TRUE(set.Remove(id));
    }
    EXPECT_TRUE(set.Empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, InsertionOrderedSetSizes, ::testing::Values(1, 8, 9, 40));

TEST(InsertionOrderedSetTest, EqualMembersInOrderAreEqualHoweverTheyCameThere) {
    InsertionOrderedSet<std::string> grown, direct;
    for (int i = 0; i < 20; ++i) grown.Add("id" + std::to_string(i));
    for (int i = 2; i < 20; ++i) grown.Remove("id" + std::to_string(i));
    direct.Add("id0");
    direct.Add("id1");
    EXPECT_TRUE(grown == direct);
    direct.Clear();
    direct.Add("id1");
    direct.Add("id0");
    EXPECT_FALSE(grown == direct);
}

}  // namespace
