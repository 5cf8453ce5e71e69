// The mechanic's level button on the map's bar and its level list row: which icons show, which
// animator triggers fire for earned and newly earned rewards, the locked look and the sounds.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Difficulty.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "boot/CoreComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/guidance/TM_LevelButton.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "progress/LevelData.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_Slot.h"
#include "screens/AwardIcon.h"
#include "support/FakeLevelLauncher.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinTypes.h"
#include "ui/SkinableImage.h"

namespace {

using TimeManagement::TM_LevelButton;
using TimeManagement::TM_LevelManager;

// The order is part of the contract: TriggerRecorder makes layer i from entry i and Fired() maps
// layer i back to entry i, so "star1", at index 5, is read from layer 5. The names ending in
// _unlocked light an icon at once; the bare ones come from the score clip's hooks.
const std::vector<std::string> kTriggers = {"star1_unlocked", "star2_unlocked", "star3_unlocked", "critter_unlocked",
                                            "diamond_unlocked", "star1", "star2", "star3", "critter", "diamond", "score"};

// One layer per trigger, each leaving "Off" for "On" when its trigger is set: which states were
// reached shows which triggers fired.
std::shared_ptr<const engine::AnimatorController> TriggerRecorder() {
    // Both lists grow in the same loop, so every trigger has its parameter and its own layer at
    // the same index.
    nlohmann::json parameters = nlohmann::json::array(), layers = nlohmann::json::array();
    for (const std::string& trigger : kTriggers) {
        parameters.push_back({{"name", trigger}, {"type", "trigger"}});
        // A layer is in one state at a time, so separate layers are what lets several triggers be
        // seen together. No transition leads back to "Off", so a trigger that fired stays visible.
        // The extra braces matter: the JSON library turns a list of string-keyed pairs into an
        // object, and the outer pair of braces makes it an array of objects.
        layers.push_back({{"name", trigger},
                          {"default", "Off"},
                          {"states", {{{"name", "Off"}}, {{"name", "On"}}}},
                          {"transitions", {{{"from", "Off"}, {"to", "On"}, {"conditions", {{{"parameter", trigger}, {"mode", "if"}}}}}}}});
    }
    // The controller is built as text and parsed. The clip table is empty, so the states play
    // nothing and no clip can send an event; tests that need the end of the score animation send
    // it themselves.
    auto controller = engine::AnimatorController::Parse(nlohmann::json{{"parameters", parameters}, {"clips", nlohmann::json::object()},
                                                                       {"layers", layers}}
                                                            .dump(),
                                                        "trigger_recorder");
    // An ASSERT here would not compile, because a fatal check returns without a value and this
    // function returns a pointer.
    EXPECT_NE(controller, nullptr);
    return controller;
}

// A launcher that may let the bar animate a played level's score.
class ScoreLauncher : public testsupport::FakeLevelLauncher {
public:
    // Off by default, so a button counts as freshly played only after JustPlayed() switches this
    // on.
    bool scoreAnimationAllowed = false;
    bool ScoreAnimationAllowed() const override { return scoreAnimationAllowed; }
};

// What a test saves for one level. The tables fill it by position, so the field order must not
// change. Rewards use -1 for not earned and 0, 1 or 2 for easy, medium or hard.
struct Level {
    // Entry i belongs to star i + 1: {2, 0, -1} is star 1 on hard, star 2 on easy and star 3
    // missing.
    std::vector<int> stars;
    // On the same scale as the stars; Save() stores it in the record's diamond field.
    int crown;
    std::optional<int> critter;  // none: the level has no mechanic record
    bool unlocked = true;
};

// A story of café levels 1_1..1_3 and the mystery level 2_1, the mechanic's UI manager and the
// core's with difficulty sprites, and a launcher. Buttons are made as the bar's template has them.
class LevelButtonTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The last column ties a level to a location of the second list. Location 2_mystery has
        // the kind "ML" instead of "TM", which is what the mystery tests on 2_1 depend on.
        UseLevels({{"1_1", "1", "episode_1", "1_cafe"},
                   {"1_2", "2", "episode_1", "1_cafe"},
                   {"1_3", "3", "episode_1", "1_cafe"},
                   {"2_1", "4", "episode_1", "2_mystery"}},
                  {{"1_cafe", "TM", "cafe_gameplay"}, {"2_mystery", "ML", ""}});
        profile = StartProfile();
        engine::GameObject* ui = world->CreateObject("UIManager");
        // The registry first: the UI manager keeps the one beside it when it awakes.
        auto* skins = ui->AddComponent<Root::ROOT_SkinableManager>();
        ui->AddComponent<Root::ROOT_UIManager>();
        // Each sprite gets its own texture name, so comparing that string shows which entry was
        // picked. The hud_ names are for the button on the bar, the others for the level list row.
        skins->hudStarSilverSprite.texture = "hud_star_easy";
        skins->hudStarGoldSprite.texture = "hud_star_medium";
        skins->starSilverSprite.texture = "star_easy";
        skins->starGoldSprite.texture = "star_medium";
        // The rainbow star is the hard one: a star saved as 2 must come out as star_hard in the
        // row.
        skins->starRainbowSprite.texture = "star_hard";
        skins->diamondHudHardSprite.texture = "hud_crown_hard";
        skins->diamondPopupEasySprite.texture = "crown_easy";
        skins->diamondPopupHardSprite.texture = "crown_hard";
        // Critter value 0 must give the easy picture on the button and 1 the medium one.
        skins->critterHudEasySprite.texture = "hud_critter_easy";
        skins->critterHudNormalSprite.texture = "hud_critter_medium";
        skins->critterPopupNormalSprite.texture = "critter_medium";
        // Called after the last sprite is assigned, so the tables are built from the complete set.
        skins->BuildTables();
        mechanicUi = world->CreateObject("Mechanic_TM")->AddComponent<TimeManagement::TM_UIManager>();
        launcher = world->CreateObject("LevelLauncher")->AddComponent<ScoreLauncher>();
    }

    // Writes a level straight into the selected slot. Call it before Button() for the same id,
    // since Button() dereferences what the profile returns for that id.
    void Save(const std::string& id, const Level& level) {
        auto root = std::make_shared<Root::ROOT_LevelData>();
        root->stars = level.stars;
        root->diamond = level.crown;
        root->unlocked = level.unlocked;
        // Stays null when the level has no critter value, which gives a level with the common
        // record alone. That is a different case from a critter of -1, where the mechanic's record
        // exists and holds nothing.
        std::shared_ptr<Mechanics::MechanicLevelData> own;
        if (level.critter) {
            auto record = std::make_shared<TimeManagement::TM_LevelData>();
            record->critter = *level.critter;
            own = record;
        }
        // Replaces the whole entry instead of merging, so saving an id again leaves no reward of
        // the earlier save behind.
        profile->SelectedSlot()->levelsDatas[id] = std::make_shared<Root::LevelData>(root, own);
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return world->CreateObject(name, parent, true);
    }
    // Wires by hand the two references that the checks read: Shown() looks at the canvas group and
    // SpriteOf() at the image of the child object.
    Root::AwardIcon* Icon(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = Child(parent, name);
        object->AddComponent<engine::CanvasGroup>();
        auto* icon = object->AddComponent<Root::AwardIcon>();
        icon->_iconImage = Child(object, "Icon")->AddComponent<engine::Image>();
        icon->_canvasGroup = object->GetComponent<engine::CanvasGroup>();
        return icon;
    }

    // A button as the template has it, initialised for the saved level as the bar does.
    TM_LevelButton* Button(const std::string& id, const std::string& number = "7", float decrease = 0.5f) {
        engine::GameObject* object = world->CreateObject("LevelButton_" + id, nullptr, true);
        object->AddComponent<engine::Button>();
        // Kept in the fixture for Fired(), which therefore reports on the button made last. Check
        // one button's triggers before making the next.
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(TriggerRecorder());
        // Added after the animator, because no test code sets the button's _animator: the button
        // has to find it on its own object.
        auto* button = object->AddComponent<TM_LevelButton>();
        button->levelNumberLabel = Child(object, "Number")->AddComponent<engine::Text>();
        engine::GameObject* stars = Child(object, "Stars");
        // Pushed in order, so _stars[0] is star 1 and lines up with the first saved star.
        for (int i = 1; i <= 3; ++i) button->_stars.push_back(Icon(stars, "Star" + std::to_string(i)));
        // The name matters: the mystery level test looks this object up as "bonuses" to see that
        // it was switched off.
        engine::GameObject* bonuses = Child(object, "bonuses");
        button->_critterIcon = Icon(bonuses, "Critter");
        button->_objectiveIcon = Icon(bonuses, "Crown");
        // Both slots start with the default skin type, so a test can tell whether the button gave
        // them the empty-slot look.
        button->_critterBackground = Child(bonuses, "CritterSlot")->AddComponent<Root::SkinableImage>();
        button->_objectiveBackground = Child(bonuses, "CrownSlot")->AddComponent<Root::SkinableImage>();
        // The second callback counts ends and the third counts starts. They capture the fixture
        // and not the button, so the counters add up over all buttons of a test.
        button->Init(id, *profile->GetAllLevelData(id), 1, [] {}, [this] { ++scoreEnds; }, [this] { ++scoreStarts; }, 1.2f, decrease,
                     number, false);
        return button;
    }
    // The triggers the button's animator got.
    std::set<std::string> Fired() {
        // The first step starts each transition, the second lands in its state.
        animator->Advance(0.0f);
        animator->Advance(0.0f);
        // The recorder's layers do not fall back, so the result covers everything fired since the
        // button was made, not just since the last call.
        std::set<std::string> fired;
        for (size_t i = 0; i < kTriggers.size(); ++i)
            if (animator->GetCurrentStateInfo(static_cast<int>(i)).name == "On") fired.insert(kTriggers[i]);
        return fired;
    }
    // The icon is shown through its canvas group and its object.
    static bool Shown(const engine::Weak<Root::AwardIcon>& icon) {
        // Either way of hiding is enough to fail: an inactive object or parent, or a canvas group
        // with alpha 0.
        return icon->GetGameObject().ActiveInHierarchy() && icon->_canvasGroup->alpha > 0;
    }
    static std::string SpriteOf(const engine::Weak<Root::AwardIcon>& icon) { return icon->_iconImage->sprite.texture; }

    // The button's level was just played, the launcher lets the bar animate it, and the record
    // marks what animates.
    void JustPlayed(const std::string& id, std::vector<int> animatingStars, bool crown, bool critter) {
        // Three things together make a level freshly played: it is the profile's last level, the
        // launcher allows the animation, and the marks say what is new. Call this before Button(),
        // because the icons are lit or held back during Init.
        profile->LastPlayedLevel(id);
        launcher->scoreAnimationAllowed = true;
        // The index counts from zero, so {1} marks star 2. The marks are static data that outlives
        // a button and a test case.
        for (int star : animatingStars) TM_LevelManager::currentLevelScoreAnimationData().AnimateStarByIndex(star);
        TM_LevelManager::currentLevelScoreAnimationData().AnimateDiamond(crown);
        TM_LevelManager::currentLevelScoreAnimationData().AnimateCritter(critter);
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    TimeManagement::TM_UIManager* mechanicUi = nullptr;
    ScoreLauncher* launcher = nullptr;
    // The animator of the button that Button() made last.
    engine::Animator* animator = nullptr;
    int scoreEnds = 0, scoreStarts = 0;
};

// A reward of 0 or more fires its _unlocked trigger during Init, unless the level was just played
// and that reward is marked to animate; then it stays dark until the score clip shows it.
TEST_F(LevelButtonTest, EarnedIconsAreLitAtOnceUnlessTheScoreAnimationWillShowThem) {
    struct Case {
        const char* name;
        Level level;
        bool justPlayed;
        std::vector<int> animatingStars;
        bool animatingCrown, animatingCritter;
        std::set<std::string> fired;
        std::string critterSprite, crownSprite;
    };
    // Compare the first three rows, which save the same rewards. Unmarked, stars 1 and 2 and the
    // crown light up. With star index 1 and the crown marked on a fresh play, star 1 alone does.
    // With marks but no fresh play, all three light up again.
    const std::vector<Case> cases = {
        {"two stars and the crown", {{0, 1, -1}, 2, -1}, false, {}, false, false,
         {"star1_unlocked", "star2_unlocked", "diamond_unlocked"}, "", "hud_crown_hard"},
        {"the same right after earning star 2 and the crown", {{0, 1, -1}, 2, -1}, true, {1}, true, false,
         {"star1_unlocked"}, "", "hud_crown_hard"},
        // The record marks what animates only for the level just played.
        {"marks of another level's play", {{0, 1, -1}, 2, -1}, false, {1}, true, true,
         {"star1_unlocked", "star2_unlocked", "diamond_unlocked"}, "", "hud_crown_hard"},
        {"a newly found critter waits", {{0, 0, 0}, -1, 1}, true, {}, false, true,
         {"star1_unlocked", "star2_unlocked", "star3_unlocked"}, "hud_critter_medium", ""},
        {"a critter found before", {{0, -1, -1}, -1, 0}, true, {0}, false, false,
         {"critter_unlocked"}, "hud_critter_easy", ""},
        {"nothing earned", {{-1, -1, -1}, -1, -1}, false, {}, false, false, {}, "", ""},
        {"no mechanic record: no critter", {{-1, -1, -1}, -1, std::nullopt}, false, {}, false, false, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marks are static, so without this reset star 2, marked by the second case, would
        // still be marked in later ones.
        TM_LevelManager::currentLevelScoreAnimationData().Reset();
        launcher->scoreAnimationAllowed = false;
        // Makes another level the last one played, so 1_1 counts as just played only where
        // JustPlayed() says so.
        profile->LastPlayedLevel("1_3");
        Save("1_1", c.level);
        if (c.justPlayed)
            JustPlayed("1_1", c.animatingStars, c.animatingCrown, c.animatingCritter);
        else
            for (int star : c.animatingStars) TM_LevelManager::currentLevelScoreAnimationData().AnimateStarByIndex(star);
        // Marks are set here without the last played level or the launcher's permission, to show
        // that marks alone hold nothing back.
        if (!c.justPlayed) TM_LevelManager::currentLevelScoreAnimationData().AnimateDiamond(c.animatingCrown);
        TM_LevelButton* button = Button("1_1");
        EXPECT_EQ(Fired(), c.fired);
        // Icons not earned are shown as well: on an open level the dark look comes from the
        // missing trigger and not from hiding the icon.
        for (const auto& star : button->_stars) EXPECT_TRUE(Shown(star));
        EXPECT_TRUE(Shown(button->_critterIcon));
        EXPECT_TRUE(Shown(button->_objectiveIcon));
        EXPECT_EQ(SpriteOf(button->_critterIcon), c.critterSprite);
        // The sprite is set even while the icon waits for its animation: in the second case the
        // crown's trigger does not fire, yet the hard crown is already in place.
        EXPECT_EQ(SpriteOf(button->_objectiveIcon), c.crownSprite);
        EXPECT_EQ(button->levelNumberLabel->text, "7");
        // The step lets the destruction take effect before the next case makes a button of the
        // same name.
        world->Destroy(&button->GetGameObject());
        world->Step(0.0f);
    }
}

// Locking has to win over rewards, so every case saves all stars, the crown and the critter as
// earned and still expects no icon to show.
TEST_F(LevelButtonTest, LockedAndNextLevelsHideEveryIconAndShrink) {
    struct Case {
        const char* name;
        bool unlocked;
        bool lockAfterwards;
        // Passed to Init as the shrink factor; the check below shows how values above 1 are read.
        float decrease;
    };
    const std::vector<Case> cases = {
        {"a locked level", false, false, 0.5f},
        {"the bar's value above 1 shrinks too", false, false, 1.25f},
        {"an open level marked as the next one", true, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save("1_2", {{0, 0, 0}, 0, 0, c.unlocked});
        TM_LevelButton* button = Button("1_2", "2", c.decrease);
        if (c.lockAfterwards) button->LockButton();
        EXPECT_TRUE(button->IsNextLevel || !c.unlocked);
        // A level that is merely locked is not the next level; LockButton() is what sets the flag.
        EXPECT_EQ(button->IsNextLevel, c.lockAfterwards);
        for (const auto& star : button->_stars) EXPECT_FALSE(Shown(star));
        EXPECT_FALSE(Shown(button->_critterIcon));
        EXPECT_FALSE(Shown(button->_objectiveIcon));
        // A factor above 1 is inverted so that it shrinks too: 1.25 gives 1 / 1.25 = 0.8, while
        // 0.5 is used as it is.
        const float shrink = c.decrease > 1 ? 1 / c.decrease : c.decrease;
        EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, button->GettDefaultButtonScale() * shrink);
        world->Destroy(&button->GetGameObject());
        world->Step(0.0f);
    }
}

TEST_F(LevelButtonTest, AMysteryLocationLevelShowsItsNumberAfterAnMAndNoBonuses) {
    Save("2_1", {{0, 0, -1}, 0, 0});
    TM_LevelButton* button = Button("2_1", "4");
    EXPECT_EQ(button->levelNumberLabel->text, "M4");
    EXPECT_FALSE(button->GetGameObject().Find("bonuses")->ActiveSelf());
    // Two stars are saved as earned, yet no trigger fires at this kind of location. Read this
    // before the second Button() call replaces the fixture's animator.
    EXPECT_TRUE(Fired().empty());

    // Locked, it keeps its own look: its icons are left as they are.
    Save("2_1", {{0, 0, -1}, 0, 0, false});
    // An ordinary locked level would hide these stars, as the test above checks.
    TM_LevelButton* locked = Button("2_1", "4");
    for (const auto& star : locked->_stars) EXPECT_TRUE(Shown(star));
}

TEST_F(LevelButtonTest, TheScoreAnimationEndsAtOnceWithoutAClipAndNeverBlocksTheBar) {
    Save("1_1", {{0, -1, -1}, -1, -1});
    TM_LevelButton* button = Button("1_1");
    // Playing sets the score trigger, reports the start and leaves the button busy until the end
    // event arrives.
    button->PlayButtonScoreAnimation();
    EXPECT_EQ(Fired().count("score"), 1u);
    EXPECT_EQ(scoreStarts, 1);
    EXPECT_TRUE(button->PlayingScoreAnimaton());
    // Stands in for the event at the end of the real score clip, since the recorder has no clips.
    engine::AnimEventReceivers::On(button->GetGameObject()).Send({"OnScoreAnimationEnd"});
    EXPECT_EQ(scoreEnds, 1);
    EXPECT_FALSE(button->PlayingScoreAnimaton());

    TM_LevelButton* bare = Button("1_1");
    // With no animator nothing could ever send the end event, so the button must report the end
    // itself and not stay busy. The counter goes from 1 to 2 because both buttons share it.
    bare->_animator.Reset();
    bare->PlayButtonScoreAnimation();
    EXPECT_EQ(scoreEnds, 2);
    EXPECT_FALSE(bare->PlayingScoreAnimaton()) << "the bar would ignore every click";
}

TEST_F(LevelButtonTest, AfterTheScoreAnimationALevelWithoutItsLastStarShowsEmptyBonusSlots) {
    struct Case {
        const char* name;
        std::string level;
        std::vector<int> stars;
        Root::ImageSkinType critterSlot, crownSlot;
    };
    // The value-initialised skin type, which is what a slot holds when the button leaves it alone.
    const Root::ImageSkinType none{};
    // The first and last rows save the same stars, {0, 0, -1}; the location alone decides that the
    // mystery level's slots stay untouched.
    const std::vector<Case> cases = {
        {"last star missing", "1_1", {0, 0, -1}, Root::ImageSkinType::HudCritterSlot, Root::ImageSkinType::HudDiamondSlot},
        {"every star reached", "1_1", {0, 0, 0}, none, none},
        {"mystery location", "2_1", {0, 0, -1}, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(c.level, {c.stars, -1, -1});
        TM_LevelButton* button = Button(c.level);
        // Called directly, so the slots are checked without playing an animation first.
        button->OnScoreAnimationEnd();
        EXPECT_EQ(button->_critterBackground->skinType, c.critterSlot);
        EXPECT_EQ(button->_objectiveBackground->skinType, c.crownSlot);
    }
}

TEST_F(LevelButtonTest, TheClipsHooksAnimateOnlyWhatTheLevelEarned) {
    struct Case {
        const char* name;
        Level level;
        std::set<std::string> fired;
    };
    const std::vector<Case> cases = {
        {"everything earned", {{0, 1, 2}, 1, 0}, {"star1", "star2", "star3", "diamond", "critter"}},
        {"first star only", {{2, -1, -1}, -1, -1}, {"star1"}},
        {"crown and critter", {{-1, -1, -1}, 0, 2}, {"diamond", "critter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with nothing earned keeps Init from firing any _unlocked trigger, so what
        // Fired() returns comes from the hooks alone.
        Save("1_3", {{-1, -1, -1}, -1, -1});
        TM_LevelButton* button = Button("1_3");
        Save("1_3", c.level);  // the level was just completed: the hooks read the saved rewards
        // Send must return true even for a reward that was not earned: the button handles every
        // hook and decides inside whether to animate.
        for (const char* hook : {"AnimateStar1", "AnimateStar2", "AnimateStar3", "AnimateDiamond", "AnimateCritter"})
            EXPECT_TRUE(engine::AnimEventReceivers::On(button->GetGameObject()).Send({hook}));
        EXPECT_EQ(Fired(), c.fired);
        world->Destroy(&button->GetGameObject());
        world->Step(0.0f);
    }
}

TEST_F(LevelButtonTest, AllStarsUnlockedLooksAtTheFirstStarsOfTheAmount) {
    struct Case {
        std::vector<int> stars;
        int amount;
        bool unlocked;
    };
    // Just the first stars count, so {-1, 0, 0} fails for an amount of 1 although two stars are
    // earned. An amount of 0 holds, and no stars at all fail for an amount of 2.
    const std::vector<Case> cases = {
        {{0, 1, -1}, 2, true}, {{0, 1, -1}, 3, false}, {{0, -1, -1}, 1, true}, {{-1, 0, 0}, 1, false},
        {{0, 1, 2}, 3, true},  {{0, 1, 2}, 0, true},   {{0, -1, 2}, 7, false}, {{}, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TM_LevelButton::AllStarsUnlocked(c.stars, c.amount), c.unlocked) << c.amount << " of " << c.stars.size();
}

TEST_F(LevelButtonTest, ALevelOfFewerStarsShowsOnlyThoseOnTheBar) {
    struct Case {
        int amount;
        std::vector<bool> active;
        // A single star moves to where the second one stood, taking over its position and scale.
        bool firstTakesTheMiddle;
    };
    const std::vector<Case> cases = {
        {1, {true, false, false}, true},
        {2, {true, true, false}, false},
        {3, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Save("1_1", {{0, 0, 0}, -1, -1});
        TM_LevelButton* button = Button("1_1");
        // Stars 1 and 2 get different heights and scales, so that a move of the first onto the
        // second can be seen: y goes from 0 to 10 and the scale becomes 1.2.
        button->_stars[0]->GetTransform().SetLocalPosition({-40, 0, 0});
        button->_stars[1]->GetTransform().SetLocalPosition({0, 10, 0});
        button->_stars[1]->GetTransform().SetLocalScale({1.2f, 1.2f, 1});
        button->SetAmountOfStarsOnNavbar(c.amount);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(button->_stars[i]->GetGameObject().ActiveSelf(), c.active[i]) << i;
        const engine::Vec3 first = button->_stars[0]->GetTransform().LocalPosition();
        // Comparing two booleans checks both directions: the first star must move for an amount of
        // 1 and must stay where it was for 2 and 3.
        EXPECT_EQ(first.y == 10.0f, c.firstTakesTheMiddle);
        EXPECT_EQ(button->_stars[0]->GetTransform().LocalScale().x == 1.2f, c.firstTakesTheMiddle);
        world->Destroy(&button->GetGameObject());
        world->Step(0.0f);
    }
}

// The shipped template and its state machine: earned icons light, others stay dark.
TEST_F(LevelButtonTest, TheShippedTemplateLightsTheEarnedIcons) {
    // The template names its components by type, so the types have to be registered before the
    // scene is built.
    Root::RegisterCoreComponents();
    // Opened before loading, so problems while building the template count in the checks below as
    // well as those from Init.
    engine::LogCapture capture;
    engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    engine::Scene& scene = world->CreateScene("map");
    engine::SceneLoader::Build(*world, scene, nlohmann::json::parse(R"({"objects": [{"template": "TM_LevelButton", "name": "B"}]})"),
                               "map");
    world->FinishSceneLoad(scene);
    engine::GameObject* object = scene.FindRoot("B");
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<TM_LevelButton>();
    ASSERT_NE(button, nullptr);
    // The checks from here to the crown slot are fatal because the rest of the test relies on
    // these references being wired in the template.
    ASSERT_EQ(button->_stars.size(), 3u);
    ASSERT_NE(button->_critterIcon.Get(), nullptr);
    ASSERT_NE(button->_objectiveIcon.Get(), nullptr);
    ASSERT_NE(button->_critterBackground.Get(), nullptr);
    ASSERT_NE(button->_objectiveBackground.Get(), nullptr);

    Save("1_1", {{0, 1, -1}, 2, -1});
    button->Init("1_1", *profile->GetAllLevelData("1_1"), 1, [] {}, [] {}, [] {}, 1.2f, 0.5f, "1", false);
    // Three steps, 0.6 seconds in all, give the state machine time to reach the lit states.
    for (int i = 0; i < 3; ++i) button->_animator->Advance(0.2f);
    // In the shipped template a dark icon is an inactive Icon object. Find's result is
    // dereferenced, so these paths must match the template's hierarchy.
    auto lit = [&](const char* path) { return object->Find(path)->ActiveSelf(); };
    EXPECT_TRUE(lit("Visual/Stars/Star1/Icon"));
    EXPECT_TRUE(lit("Visual/Stars/Star2/Icon"));
    EXPECT_FALSE(lit("Visual/Stars/Star3/Icon"));
    EXPECT_FALSE(lit("Visual/bonuses/Critter/Icon"));
    EXPECT_TRUE(lit("Visual/bonuses/Crown/Icon"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);

    // The score clip earns the third star once the level was completed with it, then ends.
    Save("1_1", {{0, 1, 0}, 2, -1});
    int ends = 0;
    // Replaces the empty callback given to Init, and must be in place before the animation starts.
    button->_onScoreAnimationEnd = [&ends] { ++ends; };
    button->PlayButtonScoreAnimation();
    // Twelve steps make 2.4 seconds, enough for the clip to light star 3 and send its own end
    // event; the count of 1 shows that it arrives once.
    for (int i = 0; i < 12; ++i) button->_animator->Advance(0.2f);
    EXPECT_TRUE(lit("Visual/Stars/Star3/Icon"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(button->PlayingScoreAnimaton());
}

// --- The level list row ---

class LevelMenuRowTest : public LevelButtonTest {
protected:
    // Builds a row by hand and initialises it from the saved level, so Save() comes first here
    // too.
    TimeManagement::TM_LevelMenuRow* Row(const std::string& id) {
        engine::GameObject* object = world->CreateObject("Row_" + id, nullptr, true);
        auto* row = object->AddComponent<TimeManagement::TM_LevelMenuRow>();
        for (auto [image, name] : {std::pair{&row->star1, "Star1"}, std::pair{&row->star2, "Star2"}, std::pair{&row->star3, "Star3"},
                                   std::pair{&row->racoon, "Racoon"}, std::pair{&row->diamond, "Diamond"}})
            *image = Child(object, name)->AddComponent<engine::Image>();
        // The buttons start disabled, so finding them enabled later proves that Init did it.
        for (auto* button : {&row->playButton, &row->introButton, &row->outroButton}) {
            *button = Child(object, "Button")->AddComponent<engine::Button>();
            (*button)->interactable = false;
        }
        row->Init("1_cafe", id, "Level");
        return row;
    }
    // A disabled image reads as "-", so a blank reward and a wrong picture look different in a
    // failure.
    static std::string Picture(const engine::Weak<engine::Image>& image) {
        return image->Enabled() ? image->sprite.texture.str() : "-";
    }
};

TEST_F(LevelMenuRowTest, TheRowShowsTheEarnedRewardsInTheirDifficultysColours) {
    struct Case {
        const char* name;
        Level level;
        std::vector<std::string> pictures;  // stars 1..3, critter, crown; "-" blank
    };
    // In the mixed row star 1 on hard gives star_hard, star 2 on easy gives star_easy, the missing
    // star 3 is blank, critter 1 is the medium one and crown 2 the hard one.
    const std::vector<Case> cases = {
        {"never played", {{-1, -1, -1}, -1, -1}, {"-", "-", "-", "-", "-"}},
        {"never played, no mechanic record", {{-1, -1, -1}, -1, std::nullopt}, {"-", "-", "-", "-", "-"}},
        {"mixed difficulties", {{2, 0, -1}, 2, 1}, {"star_hard", "star_easy", "-", "critter_medium", "crown_hard"}},
        {"stars and crown on easy", {{0, 0, 0}, 0, -1}, {"star_easy", "star_easy", "star_easy", "-", "crown_easy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save("1_2", c.level);
        auto* row = Row("1_2");
        // Comparing all five pictures as one list makes a failure print the whole row.
        EXPECT_EQ((std::vector<std::string>{Picture(row->star1), Picture(row->star2), Picture(row->star3), Picture(row->racoon),
                                            Picture(row->diamond)}),
                  c.pictures);
        // The buttons work even for a level without any reward, because the saved levels are
        // unlocked by default.
        EXPECT_TRUE(row->playButton->interactable);
        EXPECT_TRUE(row->introButton->interactable);
        EXPECT_TRUE(row->outroButton->interactable);
        // This field holds the level id and not the "Level" text that was passed as the third
        // argument.
        EXPECT_EQ(row->_levelName, "1_2");
    }
}

}  // namespace
