#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_CONSTANTS.h"

namespace {

using Merge::MRG_CONSTANTS;

struct AmountCase {
    std::string text;
    std::set<int> values;  // every value the text may give; all of them must turn up
};

TEST(MergeAmountText, GivesEveryValueOfItsRangeAndNothingElse) {
    engine::World world;
    engine::Random::Of(world).Seed(1);
    const AmountCase cases[] = {
        {"3", {3}},
        {"2-4", {2, 3, 4}},
        {"1-2-5", {1, 2, 3, 4, 5}},  // only the first and last parts count
        {"apple", {0}},
        {"", {0}},
        {"2-x", {0, 1, 2}},  // a part that is no number counts as 0
        {"4-2", {2, 3, 4}},
        {" 7 ", {7}},
    };
    for (const AmountCase& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            const int value = MRG_CONSTANTS::RandomizeRange(c.text);
            EXPECT_TRUE(c.values.count(value)) << "'" << c.text << "' gave " << value;
            seen.insert(value);
        }
        EXPECT_EQ(seen, c.values) << "'" << c.text << "'";
    }
}

}  // namespace
