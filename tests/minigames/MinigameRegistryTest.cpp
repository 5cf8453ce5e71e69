// The registry of the level's minigames by object name.
#include "engine/core/Log.h"
#include "minigames/MinigameWorld.h"
#include "minigames/ROOT_MinigameManager.h"

namespace minigame_test {
namespace {

// Checks how the registry collects the scene's minigames by object name, which of them it hides,
// and what it logs about their hints. SetUp places the registry but leaves Init to the tests,
// because Init looks at the scene as it is at that moment: objects, active flags and hint data
// must be arranged before it. TryGetMinigame then shows what was registered, and a LogCapture
// opened before Init holds the reports.
class RegistryTest : public MinigameWorld {
protected:
    // The base set-up comes first because it provides the world and the minigame used here. The
    // minigame gets a complete hint, so a test that counts errors sees none from it unless it
    // spoils the data itself.
    void SetUp() override {
        MinigameWorld::SetUp();
        registry = world->CreateObject("Minigames")->AddComponent<Root::ROOT_MinigameManager>();
        minigame->_minigameTutorialData = {Hint(), "darts_hint"};
    }
    static engine::Sprite Hint() {
        engine::Sprite sprite;
        sprite.texture = "hint.png";
        return sprite;
    }
    Root::ROOT_MinigameManager* registry = nullptr;
};

// Both objects are called Darts, and the one created first keeps the name. The clash is logged as
// information, not as an error.
TEST_F(RegistryTest, TheFirstMinigameOfANameIsRegisteredAndTheOtherReported) {
    auto* second = world->CreateObject("Darts")->AddComponent<TestMinigame>();
    second->_minigameTutorialData = {Hint(), "darts_hint"};
    engine::LogCapture capture;
    registry->Init();
    Root::ROOT_Minigame* found = nullptr;
    ASSERT_TRUE(registry->TryGetMinigame("Darts", found));
    EXPECT_EQ(found, minigame);
    EXPECT_TRUE(capture.Contains("Duplicated minigame in the scene: Darts", engine::LogLevel::Info));
    // `found` still points at the Darts minigame here, so the null below shows that a failed
    // lookup clears its output rather than leaving the old pointer.
    EXPECT_FALSE(registry->TryGetMinigame("Quiz", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(RegistryTest, MinigamesAreShownAtLevelStartOnlyWhenVisibleBeforeTheirStart) {
    auto* shown = world->CreateObject("Quiz")->AddComponent<TestMinigame>();
    shown->visibleBeforeStart = true;
    shown->GetGameObject().SetActive(true);
    auto* inactive = world->CreateObject("Later")->AddComponent<TestMinigame>();
    // Must happen before Init: the scan passes over inactive objects, so this one never gets a
    // name in the registry.
    inactive->GetGameObject().SetActive(false);
    registry->Init();
    EXPECT_FALSE(minigame->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    // One that was inactive when the level started is not found.
    Root::ROOT_Minigame* found = nullptr;
    EXPECT_FALSE(registry->TryGetMinigame("Later", found));
}

// A hint with both parts missing gives one error; a hint with one part missing gives an error and
// a warning. A key of a single space counts as missing, as in the last case. Registration goes
// ahead in all four.
TEST_F(RegistryTest, IncompleteHintDataIsReportedAndTheMinigameRegisteredAnyway) {
    struct Case {
        bool picture;
        const char* key;
        const char* error;    // null: none
        bool warning;
    } cases[] = {
        {true, "darts_hint", nullptr, false},
        {false, "", "MinigameTutorialData for minigame TestMinigame is not definied!", false},
        {false, "darts_hint", "Text id for minigame TestMinigame in MinigameTutorialData is definied but image is not!", true},
        {true, " ", "Image for minigame TestMinigame in MinigameTutorialData is definied but text id is not!", true},
    };
    for (const Case& c : cases) {
        // Init hides the minigame at the end of each pass, and an inactive one is not found, so
        // without this line the second case would fail at the lookup.
        minigame->GetGameObject().SetActive(true);
        minigame->_minigameTutorialData = {c.picture ? Hint() : engine::Sprite{}, c.key};
        engine::LogCapture capture;
        registry->Init();
        Root::ROOT_Minigame* found = nullptr;
        EXPECT_TRUE(registry->TryGetMinigame("Darts", found)) << c.key;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), c.error ? 1 : 0) << c.key;
        if (c.error) {
            EXPECT_TRUE(capture.Contains(c.error, engine::LogLevel::Error)) << c.error;
        }
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warning ? 1 : 0) << c.key;
    }
}

// A mechanic's gameplay core is registered with the minigames, but it is the level, not a
// run in the popup: it is not hidden at the level's start, and no hint is asked of it.
TEST_F(RegistryTest, ALevelsOwnGameplayIsRegisteredWithoutBeingHiddenOrAskedForAHint) {
    auto* core = world->CreateObject("GameplayCore")->AddComponent<ScoringCore>();
    // The two assertions pin down the case: visibleBeforeStart is false, which would get an
    // ordinary minigame hidden, so staying active below has to come from being the level's
    // gameplay.
    ASSERT_TRUE(core->IsLevelGameplay());
    ASSERT_FALSE(core->visibleBeforeStart);
    engine::LogCapture capture;
    registry->Init();
    EXPECT_TRUE(core->GetGameObject().ActiveSelf());
    Root::ROOT_Minigame* found = nullptr;
    EXPECT_TRUE(registry->TryGetMinigame("GameplayCore", found));
    EXPECT_EQ(found, core);
    // The core was given no hint data, which for an ordinary minigame means an error. The
    // fixture's own minigame has a full hint, so zero reports here speaks for the core.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace minigame_test
