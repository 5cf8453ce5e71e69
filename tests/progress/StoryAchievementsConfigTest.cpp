// The story achievements' configuration: the story achievements of its own object in their
// order, found by exact title, and whether every one of them is complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "core/Reach.h"
#include "SetStoryAchievement.h"
#include "progress/StoryAchievementsConfig.h"

namespace {

using progress_test::SetStoryAchievement;

// The configuration and its achievements sit on one object because Init collects from the object
// it belongs to. Tests add achievements through Add and then call Init to have them listed.
class StoryAchievementsConfigTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        holder = world->CreateObject("StoryAchievementsConfig");
        config = holder->AddComponent<Root::StoryAchievementsConfig>();
    }
    SetStoryAchievement& Add(const std::string& name, bool complete) {
        return holder->AddComponent<SetStoryAchievement>()->Set(name, complete);
    }
    engine::GameObject* holder = nullptr;
    Root::StoryAchievementsConfig* config = nullptr;
};

TEST_F(StoryAchievementsConfigTest, InitTakesTheStoryAchievementsOfItsObjectInOrder) {
    SetStoryAchievement& a = Add("Poster1", false);
    SetStoryAchievement& b = Add("Poster2", true);
    // An achievement on another object must stay out of the list, although it lives in the same
    // world.
    world->CreateObject("Elsewhere")->AddComponent<SetStoryAchievement>()->Set("Poster3", true);
    // The configuration can be reached before Init has run; Initialized tells whether the list has
    // been filled.
    EXPECT_EQ(Root::Reach<Root::StoryAchievementsConfig>(), config);
    EXPECT_FALSE(config->Initialized());
    config->Init();
    EXPECT_TRUE(config->Initialized());
    ASSERT_EQ(config->storyAchievements.size(), 2u);
    EXPECT_EQ(config->storyAchievements[0].Get(), &a);
    EXPECT_EQ(config->storyAchievements[1].Get(), &b);
    config->Init();
    EXPECT_EQ(config->storyAchievements.size(), 2u) << "a second start-up lists them once";
}

TEST_F(StoryAchievementsConfigTest, FindByTitleTakesTheFirstExactMatch) {
    SetStoryAchievement& first = Add("Poster1", false);
    Add("Poster1", true);
    SetStoryAchievement& longer = Add("Poster10", false);
    config->Init();
    struct Case {
        const char* title;
        Root::StoryAchievement* found;
    };
    // Two achievements share the title Poster1, and the earlier one must win. Poster10 shows that
    // a longer title is not taken for its prefix, while different case, a shortened title, a
    // leading space and an empty title find nothing.
    for (const Case& c : std::vector<Case>{{"Poster1", &first}, {"Poster10", &longer}, {"poster1", nullptr}, {"Poster", nullptr},
                                           {" Poster1", nullptr}, {"", nullptr}}) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(config->FindByTitle(c.title), c.found);
    }
}

// Every story achievement complete, also none at all.
TEST_F(StoryAchievementsConfigTest, AllUnlockedOnlyWhenEveryOneIsComplete) {
    struct Case {
        const char* label;
        std::vector<bool> complete;
        bool all;
    };
    const std::vector<Case> cases = {
        {"none", {}, true}, {"one open", {false}, false}, {"one of two", {true, false}, false}, {"both", {true, true}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Achievements of the previous case are removed first, since the holder and the
        // configuration are reused. Without this, the open one from "one open" would still count
        // in "both".
        for (auto* old : holder->GetComponents<SetStoryAchievement>()) world->Destroy(old);
        for (size_t i = 0; i < c.complete.size(); ++i) Add("Poster" + std::to_string(i), c.complete[i]);
        // Running Init again makes the list match the components now on the object; the answer is
        // computed from that list.
        config->Init();
        EXPECT_EQ(config->AllStoryAchievementsUnlocked(), c.all);
    }
}

}  // namespace
