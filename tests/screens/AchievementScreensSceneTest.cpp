// The achievement screens as the scenes ship them (tools/scenes/achievements.py): the list and
// the unlock notice of the base scene with their state machines, whose clip events end the
// unlocks and the notices, and the story achievements screen, rebuilt from the saved state
// each time it loads.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "progress/StoryAchievementsConfig.h"
#include "screens/AchievementScreensFixture.h"
#include "screens/AchievementsMessagePopup.h"
#include "screens/AchievementsRectScroller.h"
#include "screens/StoryAchievementDisplay.h"
#include "screens/StoryAchievementsMenu.h"

namespace {

using achievement_test::FakeAchievement;
using achievement_test::FakeStoryAchievement;

// Parses a scene file from the test data folder into a fresh document on each call. A file that
// can't be opened gives the parser empty input, so it throws and the test fails there instead of
// going on with an empty scene.
nlohmann::json ReadScene(const std::string& name) {
    std::ifstream file(std::string(GAME_TEST_DATA_DIR) + "/scenes/" + name + ".json");
    return nlohmann::json::parse(file);
}

// Returns a copy of the first entry with this name, so an edit to the result reaches the parent
// only when it is assigned back. An entry without a name counts as "" and is passed over. A
// missing name is recorded with ADD_FAILURE because the fatal ASSERT macros can't be used in a
// function that returns a value.
nlohmann::json Named(const nlohmann::json& list, const std::string& name) {
    for (const nlohmann::json& o : list)
        if (o.value("name", "") == name) return o;
    ADD_FAILURE() << "no object " << name;
    return nlohmann::json::object();
}

// The base scene's achievement objects with what they point at: the UI manager's two fields,
// the popup layer with its dim, and the flying coin the list's reward flight copies. The list
// takes its achievements from the test.
nlohmann::json AchievementObjects() {
    const nlohmann::json base = ReadScene("base");
    const nlohmann::json& objects = base["objects"];
    nlohmann::json ui = {{"type", "ROOT_UIManager"}};
    const nlohmann::json manager = Named(objects, "MainManager");
    // Just these three fields are carried over, since the small scene built here holds only the
    // objects they concern. The manager's other fields are left behind.
    for (const nlohmann::json& c : manager["components"])
        if (c["type"] == "ROOT_UIManager")
            for (const char* field : {"achievementsPopup", "achievementsMessagePopup", "popupDim"}) ui[field] = c[field];
    // The reference and the component's own type, changed below, must both use the name that SetUp
    // registers, or the list would not come up as the test's class.
    ui["achievementsPopup"]["component"] = "TestAchievementsPopup";
    nlohmann::json canvas = Named(objects, "UICanvas");
    nlohmann::json popups = Named(canvas["children"], "Popups");
    nlohmann::json list = Named(popups["children"], "AchievementsPopup");
    for (nlohmann::json& c : list["components"])
        if (c["type"] == "ROOT_AchievementsPopup") c["type"] = "TestAchievementsPopup";
    // The right side is built from the old children before the assignment replaces them. The
    // edited list is a copy, so it has to be put back here, and popups in turn goes into canvas on
    // the next line.
    popups["children"] = {Named(popups["children"], "PopupDim"), list, Named(popups["children"], "AchievementsMessagePopup")};
    canvas["children"] = {Named(canvas["children"], "RewardTemplates"), popups};
    // The explicit array keeps a list of one component a list, as braces around a single json
    // value may be taken as a plain copy of that value.
    nlohmann::json main = {{"name", "UIManager"}, {"components", nlohmann::json::array({ui})}};
    return {{"objects", {Named(objects, "Main Camera"), main, canvas}}};
}

class AchievementScreensSceneTest : public achievement_test::AchievementScreensFixture {
protected:
    void SetUp() override {
        AchievementScreensFixture::SetUp();
        // The loader creates components by type name, so the test's subclass has to be registered
        // before LoadBaseObjects runs.
        engine::ComponentRegistry::Global()
            .Register<achievement_test::TestAchievementsPopup>("TestAchievementsPopup")
            .Base<Root::ROOT_AchievementsPopup>();
        engine::Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
    }
    void LoadBaseObjects() {
        // Clearing first limits the error check below to messages from this load and its first
        // step.
        log.Clear();
        // The additive load keeps the fixture's own world objects, such as holder and ui, alive
        // beside the scene's.
        ASSERT_NE(engine::SceneFiles::Of(world).LoadSceneFromJson("achievements", AchievementObjects(), "base.json (achievements)",
                                                                  engine::LoadSceneMode::Additive),
                  nullptr);
        Steps(1);
        for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
        sceneUi = nullptr;
        // Two UI managers exist after the load, the fixture's ui and the scene's. The one that
        // isn't ui holds the shipped popups.
        for (Root::ROOT_UIManager* candidate : world.FindObjectsOfType<Root::ROOT_UIManager>())
            if (candidate != ui) sceneUi = candidate;
        ASSERT_NE(sceneUi, nullptr);
        // The cast gives null if the scene made the plain popup instead of the test's subclass,
        // which the check below catches before list is used.
        list = dynamic_cast<achievement_test::TestAchievementsPopup*>(sceneUi->achievementsPopup.Get());
        notice = dynamic_cast<Root::AchievementsMessagePopup*>(sceneUi->achievementsMessagePopup.Get());
        ASSERT_NE(list, nullptr);
        ASSERT_NE(notice, nullptr);
        list->Init();
        notice->Init();
    }
    // A star with no "On" child counts as off. Only the child's own active flag is read, so
    // inactive parents don't change the answer.
    static bool StarOn(const engine::Weak<Root::AchievementStar>& star) {
        const engine::GameObject* on = star->GetGameObject().Find("On");
        return on && on->ActiveSelf();
    }
    std::string NoticeState() const { return notice->Animator()->GetCurrentStateInfo(0).name; }

    Root::ROOT_UIManager* sceneUi = nullptr;
    achievement_test::TestAchievementsPopup* list = nullptr;
    Root::AchievementsMessagePopup* notice = nullptr;
};

TEST_F(AchievementScreensSceneTest, TheListAndTheNoticeAreWired) {
    LoadBaseObjects();
    EXPECT_NE(list->achievementRowParent.Get(), nullptr);
    EXPECT_NE(list->scrollbar.Get(), nullptr);
    EXPECT_NE(list->_scrollRect.Get(), nullptr);
    EXPECT_NE(list->flyingRewardImage.Get(), nullptr);
    EXPECT_NE(list->GetComponent<Root::AchievementsRectScroller>(), nullptr);
    // Fatal, unlike the checks above, because the next line goes through this pointer.
    ASSERT_NE(list->achievementRowTemplate.Get(), nullptr);
    auto* row = list->achievementRowTemplate->GetComponent<Root::ROOT_AchievementsPopupRow>();
    ASSERT_NE(row, nullptr);
    for (const auto& star : {row->star1, row->star2, row->star3}) EXPECT_NE(star.Get(), nullptr);
    EXPECT_NE(row->claimButton.Get(), nullptr);
    ASSERT_NE(notice->achievementRow.Get(), nullptr);
    EXPECT_NE(notice->achievementRow->title.Get(), nullptr) << "the notice's row has a title line";
    EXPECT_FALSE(notice->pauseGame);
    EXPECT_FALSE(notice->showPopupDim);
}

// The shipped row clip ends the unlock: the row becomes seen when its clip has played, and the
// stars show the stages reached.
TEST_F(AchievementScreensSceneTest, TheShippedClipsEndTheUnlock) {
    LoadBaseObjects();
    // With a count of 4, the goals 1 and 3 are reached and 9 is not, hence two stars on and the
    // third off at the end.
    FakeAchievement& staged = MakeAchievement("staged", {1, 3, 9}, 4);
    list->list = {&staged};
    list->Open();
    // Six steps of 0.02 s are 0.12 s, too short for the clip to end. The 60 steps further down add
    // 1.2 s, which must be enough for it.
    Steps(6);
    ASSERT_EQ(list->Rows().size(), 1u);
    Root::ROOT_AchievementsPopupRow* row = list->Rows()[0].Get();
    EXPECT_FALSE(staged.Seen()) << "the clip is still playing";
    Steps(60);
    EXPECT_TRUE(staged.Seen());
    // The key is the type that Set builds from the name, and it is listed once although two stages
    // were reached.
    EXPECT_EQ(SeenKeys(), std::vector<std::string>{"Fake_staged"});
    EXPECT_TRUE(StarOn(row->star1));
    EXPECT_TRUE(StarOn(row->star2));
    EXPECT_FALSE(StarOn(row->star3));
}

// Over the game the notice drops in; a story notice opens plainly; each closes itself when
// its clip ends and the next follows.
TEST_F(AchievementScreensSceneTest, TheShippedNoticeOpensClosesAndShowsTheNext) {
    LoadBaseObjects();
    FakeAchievement& ordinary = MakeAchievement("ordinary", {1}, 1);
    FakeAchievement& story = MakeAchievement("story", {1}, 1);
    // The first announcement opens at once and the second waits in the queue. The last argument
    // picks the opening: true leads to the "InGameplay" state, false to "In".
    notice->Announce(ordinary, Root::IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    notice->Announce(story, Root::IAchievementNotice::STORY_TITLE_KEY, false);
    Steps(2);
    EXPECT_EQ(NoticeState(), "InGameplay");
    // 150 steps are 3 s. That has to outlast the first notice with its closing, yet leave the
    // second one still showing for the check below.
    Steps(150);  // its time up and its closing clip played
    ASSERT_EQ(notice->Shown(), &story);
    Steps(2);
    EXPECT_EQ(NoticeState(), "In");
    Steps(150);
    EXPECT_EQ(notice->Shown(), nullptr);
    EXPECT_FALSE(notice->IsOpen());
}

// The screen's scene: its menu and one poster per story achievement, each rebuilt from the
// saved state whenever the scene loads.
TEST_F(AchievementScreensSceneTest, TheStoryScreenIsRebuiltOnEveryLoad) {
    engine::GameObject* configObject = Object("StoryAchievementsConfig");
    auto* config = configObject->AddComponent<Root::StoryAchievementsConfig>();
    // The achievements are added to the config's object before its Init. One complete and two
    // incomplete ones make a single unlocked poster on the first load.
    FakeStoryAchievement& cafe = configObject->AddComponent<FakeStoryAchievement>()->Set("storyPoster_cafe", true);
    configObject->AddComponent<FakeStoryAchievement>()->Set("storyPoster_workshop", false);
    FakeStoryAchievement& festival = configObject->AddComponent<FakeStoryAchievement>()->Set("storyPoster_festival", false);
    config->Init();
    // Reads and loads the scene afresh, then gives it two steps before looking for errors. It
    // returns the scene so that the caller can check it and unload it later.
    auto load = [this](const char* label) {
        log.Clear();
        engine::Scene* scene = engine::SceneFiles::Of(world).LoadSceneFromJson("story_achievements", ReadScene("story_achievements"),
                                                                              label, engine::LoadSceneMode::Additive);
        Steps(2);
        for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
        return scene;
    };
    auto unlockedPosters = [this] {
        std::vector<std::string> shown;
        // A poster counts as unlocked only if its unlocked icon is on and its locked icon is off,
        // so one showing both or neither is left out. The titles keep the order of the search,
        // which the comparisons below depend on.
        for (Root::StoryAchievementDisplay* poster : world.FindObjectsOfType<Root::StoryAchievementDisplay>())
            if (poster->unlockedIcon->GetGameObject().ActiveSelf() && !poster->lockedIcon->GetGameObject().ActiveSelf())
                shown.push_back(poster->achievementTitle);
        return shown;
    };
    engine::Scene* first = load("story_achievements.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Root::StoryAchievementDisplay>().size(), 3u);
    auto* menu = world.FindObjectOfType<Root::StoryAchievementsMenu>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->backButton.Get(), nullptr);
    EXPECT_NE(menu->coinsCount.Get(), nullptr);
    EXPECT_EQ(unlockedPosters(), std::vector<std::string>{"storyPoster_cafe"});
    // The complete poster has to stay up for a while before its achievement is marked seen; these
    // steps add 1.2 s.
    Steps(60);
    EXPECT_TRUE(profile->GetSeenAchievements(true).Contains(cafe.Type())) << "shown complete for a second";
    // The steps after this let the unload finish. Posters still there at the second load would add
    // to its three and break the count below.
    engine::SceneFiles::Of(world).UnloadSceneAsync(first);
    Steps(2);
    // Changed while the scene is unloaded, so the new poster can only come from the state read by
    // the next load.
    festival.Set("storyPoster_festival", true);
    ASSERT_NE(load("story_achievements.json (again)"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Root::StoryAchievementDisplay>().size(), 3u) << "the old posters went with the scene";
    EXPECT_EQ(unlockedPosters(), (std::vector<std::string>{"storyPoster_cafe", "storyPoster_festival"}));
}

}  // namespace
