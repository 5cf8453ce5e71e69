#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

std::vector<int> Draws(Random& random, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Range(0, 1000));
    return out;
}

// What a generator of its own draws from that seed (none: the default).
std::vector<int> Expected(std::optional<uint64_t> seed, int count) {
    Random alone;
    if (seed) alone.Seed(*seed);
    return Draws(alone, count);
}

TEST(RandomTest, EachWorldDrawsItsOwnSequenceAndItEndsWithIt) {
    struct Case {
        const char* label;
        std::optional<uint64_t> firstSeed, secondSeed;  // nullopt: not seeded
        bool firstEndsFirst;
    };
    const Case cases[] = {
        {"both seeded, the newer ends first", 5, 9, false},
        {"both seeded, the older ends first", 5, 9, true},
        {"only the older is seeded", 5, std::nullopt, false},
        {"only the newer is seeded", std::nullopt, 9, true},
        {"neither is seeded", std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto first = std::make_unique<World>();
        auto second = std::make_unique<World>();
        if (c.firstSeed) Random::Of(*first).Seed(*c.firstSeed);
        if (c.secondSeed) Random::Of(*second).Seed(*c.secondSeed);

        // Draws interleaved between the worlds do not disturb either sequence.
        std::vector<int> fromFirst, fromSecond;
        for (int i = 0; i < 8; ++i) {
            fromFirst.push_back(Random::Of(*first).Range(0, 1000));
            fromSecond.push_back(Random::Of(*second).Range(0, 1000));
        }
        EXPECT_EQ(fromFirst, Expected(c.firstSeed, 8));
        EXPECT_EQ(fromSecond, Expected(c.secondSeed, 8));

        // The survivor goes on with its own sequence, whichever ends first.
        std::unique_ptr<World>& survivor = c.firstEndsFirst ? second : first;
        const std::optional<uint64_t> survivorSeed = c.firstEndsFirst ? c.secondSeed : c.firstSeed;
        (c.firstEndsFirst ? first : second).reset();
        const std::vector<int> whole = Expected(survivorSeed, 12);
        EXPECT_EQ(Draws(Random::Of(*survivor), 4), std::vector<int>(whole.begin() + 8, whole.end()));
        EXPECT_EQ(Random::Of(*survivor).SeedValue(), survivorSeed.value_or(Random().SeedValue()));
        first.reset();
        second.reset();

        // A world made next starts from the default seed, not from what the last one left.
        World next;
        EXPECT_EQ(Draws(Random::Of(next), 8), Expected(std::nullopt, 8));
    }
}

}  // namespace
}  // namespace engine
