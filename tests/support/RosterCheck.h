#pragma once
// A kind of component that joins a roster as it is switched on and leaves it as it is switched
// off (T::Findable): after each change the roster holds what a search of the world finds, in
// the same order.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace testsupport {

struct RosterChange {
    const char* name;
    std::function<void()> change;
    std::size_t found;  // how many a search finds after it
};

template <class T>
void ExpectRosterFollowsSearch(engine::World& world, const std::vector<RosterChange>& changes) {
    for (const RosterChange& step : changes) {
        step.change();
        const std::vector<T*> found = world.FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), step.found) << step.name;
        EXPECT_EQ(T::Findable(world), found) << step.name;
    }
}

}  // namespace testsupport
