#include "core/Switches.h"

#include <gtest/gtest.h>

#include "core/CONSTANTS.h"
#include "engine/core/World.h"

namespace Root {
namespace {

// The switches are the world's: what one world sets, the next does not see.
TEST(SwitchesTest, EachWorldStartsFromTheDefaultsAndKeepsWhatItSets) {
    {
        engine::World world;
        Switches& switches = Reach<Switches>();
        EXPECT_FALSE(switches.achievements);
        EXPECT_FALSE(switches.DebugMode());
        switches.achievements = true;
        switches.DebugMode(true);
        switches.logFileName = "run.csv";
        EXPECT_EQ(&Reach<Switches>(), &switches);
        EXPECT_TRUE(Reach<Switches>().achievements);
        EXPECT_TRUE(Reach<Switches>().DebugMode());
        EXPECT_EQ(Reach<Switches>().logFileName, "run.csv");
    }
    engine::World next;
    EXPECT_FALSE(Reach<Switches>().achievements);
    EXPECT_FALSE(Reach<Switches>().DebugMode());
    EXPECT_EQ(Reach<Switches>().logFileName, "");
}

// Log lines and other callers may ask before any world exists: they read the defaults, and
// what they set is not kept anywhere.
TEST(SwitchesTest, WithoutAWorldTheyReadAsDefaultsAndKeepNothing) {
    ASSERT_EQ(engine::World::CurrentOrNull(), nullptr);
    EXPECT_FALSE(Reach<Switches>().DebugMode());
    Reach<Switches>().DebugMode(true);
    Reach<Switches>().collectibles = true;
    EXPECT_FALSE(Reach<Switches>().DebugMode());
    EXPECT_FALSE(Reach<Switches>().collectibles);
    EXPECT_FALSE(Reach<Switches>().DebugMode());
    engine::World world;
    EXPECT_FALSE(Reach<Switches>().DebugMode());
}

}  // namespace
}  // namespace Root
