/*
 * Raises events on the hub and checks the result: how many short sounds start on the audio
 * manager's sound source, whether the ambient source keeps playing, and which theme is current.
 * One fixture sets up the hub handlers, the audio manager and a sound configuration, and a derived
 * one adds a theme manager with five themes. The table tests run their rows in order against one
 * world, so launcher, mechanic and theme state carries over from row to row unless the loop sets
 * it again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LevelLauncherTestSupport.h"
#include "boot/AudioWiring.h"
#include "boot/DebugStart.h"
#include "boot/HubLog.h"
#include "content/ROOT_AudioManager.h"
#include "content/ROOT_ThemeManager.h"
#include "content/SoundConfig.h"
#include "core/ClipSet.h"
#include "core/Services.h"
#include "story/ROOT_Timeline.h"
#include "core/Theme.h"
#include "core/ThemeConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "core/BonusType.h"
#include "screens/ROOT_SummaryPopup.h"
#include "story/Actor.h"
#include "ui/Button.h"
#include "ui/Popup.h"

namespace {

using Root::GameSoundMarker;
using Root::UISoundMarker;
using TimeManagement::BonusType;

engine::AudioClipPtr Sfx(const std::string& name) { return engine::AudioClip::Load("audio/sfx/" + name + ".wav"); }

// A mechanic's level whose gameplay and minigame state the test sets.
class GameplayProbe : public coretest::LevelManagerProbe {
public:
    // Public so that the tests can flip them between raises; a fresh fixture reports neither
    // gameplay nor an interrupting minigame.
    bool duringGameplay = false, minigameInterrupted = false;
    bool IsDuringGameplay() const override { return duringGameplay; }
    bool MinigameInterrupted() const override { return minigameInterrupted; }
};

// The hub with its own handlers, the audio manager with the sample's event sounds, and a
// mechanic that can be connected.
class AudioEventsTest : public coretest::LevelLauncherFixture {
protected:
    // The base set-up comes first because the lines after it already use its world and hub. The
    // audio host is provided before the manager is created and initialised, so it is in place for
    // anything Init does.
    void SetUp() override {
        LevelLauncherFixture::SetUp();
        Root::HubLog::Subscribe(*hub_);
        Root::Provide<Root::IAudioHost>(&wiring_);
        audio_ = world_->CreateObject("Audio")->AddComponent<Root::ROOT_AudioManager>();
        audio_->Init();
        auto* configObject = world_->CreateObject("SoundConfig");
        // Kept inactive until both lists are filled, so whatever the component does on activation
        // finds the complete configuration.
        configObject->SetActive(false);
        auto* config = configObject->AddComponent<Root::SoundConfig>();
        config->uiConfig = std::vector<Root::SoundConfig::UISoundData>{
            {UISoundMarker::buttonClick, {Sfx("button_click")}},
            {UISoundMarker::popupShow, {Sfx("popup_show")}},
            {UISoundMarker::popupHide, {Sfx("popup_hide")}}};
        // Each marker gets exactly one clip. Both serve markers share the same one, which is
        // enough here because the tests count sounds and do not compare clips.
        config->gameConfig = std::vector<Root::SoundConfig::GameSoundData>{
            {GameSoundMarker::gameFinished, {Sfx("game_finished")}},
            {GameSoundMarker::customerServe, {Sfx("customer_serve")}},
            {GameSoundMarker::customerServeFull, {Sfx("customer_serve")}},
            {GameSoundMarker::sideObjectiveSuccess, {Sfx("side_objective_success")}},
            {GameSoundMarker::sideObjectiveFail, {Sfx("side_objective_fail")}},
            {GameSoundMarker::levelFailed, {Sfx("level_failed")}}};
        configObject->SetActive(true);
    }
    // Can be called repeatedly, since it stores the same pointers each time. The model then points
    // into this fixture, which is why TearDown has to clear it.
    void ConnectProbe() {
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        model->LevelManager.Set(&gameplay_, &gameplay_);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    }
    // The service registry and the mechanics connector are reached statically and outlive the
    // fixture, while wiring_ and gameplay_ die with it, so both pointers are withdrawn here. The
    // null check covers there being no model to clear.
    void TearDown() override {
        Root::Provide<Root::IAudioHost>(nullptr);
        if (auto* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE))
            model->LevelManager.Set(nullptr, nullptr);
        LevelLauncherFixture::TearDown();
    }
    // Short sounds started by the raise: the sound source's one-shots, cut before each raise.
    size_t SoundsOf(const std::function<void()>& raise) {
        // Without this cut, one-shots from an earlier raise would be counted again. The world is
        // not stepped between the raise and the count, so only sounds started directly inside the
        // handlers are seen.
        audio_->StopSound();
        raise();
        return audio_->sound->OneShotCount();
    }

    Root::ROOT_AudioManager* audio_ = nullptr;
    Root::AudioWiring wiring_;
    GameplayProbe gameplay_;
};

TEST_F(AudioEventsTest, EventSoundsFollowTheirConditions) {
    auto* button = world_->CreateObject("Play")->AddComponent<Root::Button>();
    auto* plainPopup = world_->CreateObject("Options")->AddComponent<Root::Popup>();
    auto* quietPopup = world_->CreateObject("Quiet")->AddComponent<Root::Popup>();
    // With the generic sound off, both the show and the hide in the quiet row must stay silent.
    quietPopup->playGenericPopupSound = false;
    auto* summaryObject = world_->CreateObject("Summary");
    auto* summary = summaryObject->AddComponent<Root::Popup>();
    // The generic sound is off here too, so the one sound expected in the summary row comes from
    // the summary popup handling and not from the ordinary popup sound.
    summary->playGenericPopupSound = false;
    summaryObject->AddComponent<Root::ROOT_SummaryPopup>();
    Root::ROOT_Objective* objective = nullptr;

    struct Case {
        const char* name;
        bool connected, restarting, interrupted;
        std::function<void()> raise;
        size_t sounds;
    };
    // Neighbouring rows change one condition at a time. A score gives 0 without a mechanic, 1 with
    // one and 0 once a minigame interrupts; a full order and a combo carry the same 3 and 5, so
    // only the bonus type separates 1 from 0. The side objective is null throughout, so success or
    // failure is told by the flag alone.
    const Case cases[] = {
        {"button click", false, false, false, [&] { hub_->OnButtonClicked(button); }, 1},
        {"popup show", false, false, false, [&] { hub_->OnPopupShow(plainPopup); }, 1},
        {"popup hide", false, false, false, [&] { hub_->OnPopupHide(plainPopup); }, 1},
        {"quiet popup", false, false, false, [&] { hub_->OnPopupShow(quietPopup); hub_->OnPopupHide(quietPopup); }, 0},
        {"summary without mechanic", false, false, false, [&] { hub_->OnPopupShow(summary); }, 0},
        {"summary", true, false, false, [&] { hub_->OnPopupShow(summary); }, 1},
        {"score without mechanic", false, false, false, [&] { hub_->OnScoreAdded(10); }, 0},
        {"score", true, false, false, [&] { hub_->OnScoreAdded(10); }, 1},
        {"score during a minigame", true, false, true, [&] { hub_->OnScoreAdded(10); }, 0},
        {"full order", true, false, false, [&] { hub_->OnBonusEarned(BonusType::FullOrder, 3, 5); }, 1},
        {"combo", true, false, false, [&] { hub_->OnBonusEarned(BonusType::Combo, 3, 5); }, 0},
        {"side objective", true, false, false, [&] { hub_->OnSideObjectiveComplete(objective, true); }, 1},
        {"side objective failed", true, false, false, [&] { hub_->OnSideObjectiveComplete(objective, false); }, 1},
        {"side objective during a restart", true, true, false, [&] { hub_->OnSideObjectiveComplete(objective, true); }, 0},
        {"level failed", true, false, false, [&] { hub_->OnLevelFailed("4_1"); }, 1},
    };
    for (const Case& c : cases) {
        // An unconnected row selects NONE but leaves the probe in the model, so it is the current
        // mechanic that has to silence the event.
        if (c.connected) ConnectProbe();
        else Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        launcher_->IsRestarting = c.restarting;
        gameplay_.minigameInterrupted = c.interrupted;
        EXPECT_EQ(SoundsOf(c.raise), c.sounds) << c.name;
    }
}

TEST_F(AudioEventsTest, AnimationSoundsPlayOnlyDuringGameplayAndNeverInIntroOrOutro) {
    ConnectProbe();
    // The clip is looked up under "popup", so the "_3" of the object's name takes no part in the
    // key.
    auto* actorObject = world_->CreateObject("popup_3");
    auto* actor = actorObject->AddComponent<Root::Actor>();
    auto* clips = actorObject->AddComponent<Root::ClipSet>();
    clips->clips = {Sfx("popup_show")};  // "popup" + "_" + "show"
    clips->Init();
    auto* timelineObject = world_->CreateObject("Timeline");
    timelineObject->SetActive(false);
    auto* timeline = timelineObject->AddComponent<Root::ROOT_Timeline>();

    struct Case {
        const char* name;
        const char* level;
        bool during;
        bool withTimeline;
        Root::ROOT_Timeline::TimelineType type;
        size_t sounds;
    };
    using Type = Root::ROOT_Timeline::TimelineType;
    // Either source of gameplay is enough: the probe's flag without a timeline, or a Gameplay
    // timeline with the flag false. Intro and Outro give 0 even with the flag true, so the
    // timeline's type wins over it. In rows without a timeline the type is only filler.
    const Case cases[] = {
        {"no level", "", true, false, Type::Gameplay, 0},
        {"gameplay", "4_1", true, false, Type::Gameplay, 1},
        {"level but no gameplay", "4_1", false, false, Type::Gameplay, 0},
        {"gameplay timeline", "4_1", false, true, Type::Gameplay, 1},
        {"intro timeline", "4_1", true, true, Type::Intro, 0},
        {"outro timeline", "4_1", true, true, Type::Outro, 0},
    };
    for (const Case& c : cases) {
        // The loop never clears the level once it is set, so a row without one would inherit the
        // level of the row before.
        if (*c.level) {
            ASSERT_TRUE(launcher_->TrySetIDs(c.level));  // "no level" comes first
        }
        gameplay_.duringGameplay = c.during;
        timeline->timelineType = c.type;
        launcher_->SetCurrentTimeline(c.withTimeline ? timeline : nullptr);
        EXPECT_EQ(SoundsOf([&] { hub_->OnAnimationStarted(actor, "show"); }), c.sounds) << c.name;
        // A missing animation must sound just like a started one; SoundsOf cuts the first sound,
        // so the two counts stay separate.
        EXPECT_EQ(SoundsOf([&] { hub_->OnAnimationMissing(actor, "show"); }), c.sounds) << c.name << " (missing)";
    }
    // A name the set does not hold plays nothing.
    ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
    gameplay_.duringGameplay = true;
    // The last row left an Outro timeline, which would silence the raise by itself. With it gone
    // the conditions match the "gameplay" row, which gives 1, so the 0 is due to the name "walk".
    launcher_->SetCurrentTimeline(nullptr);
    EXPECT_EQ(SoundsOf([&] { hub_->OnAnimationStarted(actor, "walk"); }), 0u);
}

TEST_F(AudioEventsTest, TheTimelineEndStopsTheAmbientLoop) {
    audio_->ambient->SetClip(Sfx("game_finished"));
    audio_->ambient->Play();
    // Confirms that the loop runs first, since otherwise the final check would pass without the
    // event doing anything.
    ASSERT_TRUE(audio_->ambient->IsPlaying());
    hub_->OnTimelineFinished(nullptr, false);
    EXPECT_FALSE(audio_->ambient->IsPlaying());
}

// The hub switches themes for loaded contents and for the main menu and the map.
class HubThemesTest : public AudioEventsTest {
protected:
    void SetUp() override {
        AudioEventsTest::SetUp();
        themes_ = world_->CreateObject("Themes")->AddComponent<Root::ROOT_ThemeManager>();
        auto* configObject = world_->CreateObject("ThemeConfig");
        config_ = configObject->AddComponent<Root::ThemeConfig>();
        auto theme = [&](const std::string& name) {
            return world_->CreateObject(name, configObject)->AddComponent<Root::Theme>();
        };
        fallback_ = theme("default");
        menu_ = theme("menu");
        map_ = theme("map");
        level_ = theme("level");
        location_ = theme("location");
        config_->defaultTheme = fallback_;
        config_->mainMenuTheme = menu_;
        config_->mapMenuTheme = map_;
        // A full level id is matched before its location: "3_7_b" finds its own theme, "3_8" has
        // no entry and falls back to "3", and "5_1" matches neither and gets the default.
        config_->gameplayThemes = {{"3_7_b", level_}, {"3", location_}};
        config_->Init();
    }
    Root::ROOT_ThemeManager* themes_ = nullptr;
    Root::ThemeConfig* config_ = nullptr;
    Root::Theme *fallback_ = nullptr, *menu_ = nullptr, *map_ = nullptr, *level_ = nullptr, *location_ = nullptr;
};

TEST_F(HubThemesTest, ContentAndScreenLoadsSetTheirThemes) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        Root::Theme* expected;
    };
    // Order matters: the empty id expects the location theme only because the "3_8" row before it
    // set that theme.
    const Case cases[] = {
        {"main menu", [&] { hub_->OnMainMenuLoaded(); }, menu_},
        {"level with a suffix", [&] { hub_->OnContentLoaded("3_7_b"); }, level_},
        {"map", [&] { hub_->OnMapLoaded(); }, map_},
        {"other level of the location", [&] { hub_->OnContentLoaded("3_8"); }, location_},
        {"empty id leaves it", [&] { hub_->OnContentLoaded(""); }, location_},
        {"cutscene", [&] { hub_->OnContentLoaded("Intro"); }, fallback_},
        {"other location", [&] { hub_->OnContentLoaded("5_1"); }, fallback_},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_EQ(themes_->CurrentTheme(), c.expected) << c.name;
    }
    // A debug level keeps its music.
    Root::Service<Root::DebugStart>().level = "3_8";
    // The default theme is still current from the last row, and this id would otherwise switch to
    // the level theme. The debug level is a different id, so having one set is enough to hold the
    // theme.
    hub_->OnContentLoaded("3_7_b");
    EXPECT_EQ(themes_->CurrentTheme(), fallback_);
}

}  // namespace
