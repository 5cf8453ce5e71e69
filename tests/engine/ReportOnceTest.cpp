/*
 * Checks that a repeated warning reaches the log once in each World and is heard again in a later
 * one. Each test opens its LogCapture before it reports, then counts the captured warnings by a
 * piece of their text. With no World current, nothing is held back.
 */
#include "engine/core/ReportOnce.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

int Warnings(const LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const auto& e : log.Entries())
        if (e.level == LogLevel::Warning && e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

TEST(ReportOnceTest, AWorldWarnsOnceAndTheNextWorldWarnsAgain) {
    LogCapture log;
    {
        World first;
        ReportOnce::Warn("k", "first world: k");
        ReportOnce::Warn("k", "first world: k");
        ReportOnce::Warn("other", "first world: other");
        EXPECT_EQ(Warnings(log, "first world: k"), 1);
        EXPECT_EQ(Warnings(log, "first world: other"), 1);
    }
    // The closing brace above has ended the first world, so the same key "k" counts as new here.
    World second;
    ReportOnce::Warn("k", "second world: k");
    ReportOnce::Warn("k", "second world: k");
    EXPECT_EQ(Warnings(log, "second world: k"), 1);
}

TEST(ReportOnceTest, WithoutAWorldEveryReportGoesOut) {
    // A World still current would hold back the second report, so stop here.
    ASSERT_EQ(World::CurrentOrNull(), nullptr);
    LogCapture log;
    EXPECT_TRUE(ReportOnce::Warn("k", "no world: k"));
    EXPECT_TRUE(ReportOnce::Warn("k", "no world: k"));
    EXPECT_EQ(Warnings(log, "no world: k"), 2);
}

// The reported-once sets were the process's: a layer warned about in one test's world stayed
// quiet in every later one.
TEST(ReportOnceTest, AnUnknownSortingLayerIsReportedOncePerWorld) {
    LogCapture log;
    for (int round = 1; round <= 2; ++round) {
        auto world = std::make_unique<World>();
        SortingLayers& layers = SortingLayers::Of(*world);
        EXPECT_EQ(layers.IndexOf("NoSuchLayerAnywhere"), layers.IndexOf("Default"));
        layers.IndexOf("NoSuchLayerAnywhere");
        // The capture spans both rounds, so the total equals the round: 1, then 2.
        EXPECT_EQ(Warnings(log, "Unknown sorting layer 'NoSuchLayerAnywhere'"), round) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
