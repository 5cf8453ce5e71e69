// Whether a run's script answers the first-run popups is that run's world's choice.
#include <gtest/gtest.h>

#include "core/Services.h"
#include "debug/LaunchAutoplay.h"
#include "engine/core/World.h"

namespace {

TEST(LaunchAutoplayTest, LeavingTheFirstRunPopupsToAScriptHoldsForOneWorldOnly) {
    engine::World scripted;
    Root::Service<Root::FirstRunAnswers>().leftToScript = true;
    {
        engine::World unscripted;
        EXPECT_FALSE(Root::Service<Root::FirstRunAnswers>().leftToScript);
    }
    EXPECT_TRUE(Root::Service<Root::FirstRunAnswers>().leftToScript);
}

}  // namespace
