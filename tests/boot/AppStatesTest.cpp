// The app states on the sample data, through the real start-up: main menu, game intro, map,
// the additional screens and the back key.
#include <algorithm>
#include <string>
#include <vector>

#include "boot/ROOT_MainManager.h"
#include "core/CoreTestSupport.h"
#include "support/FreshStart.h"
#include "content/ROOT_AudioManager.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/CollectiblesState.h"
#include "boot/GameCreditsState.h"
#include "boot/GameOutroState.h"
#include "boot/GameIntroState.h"
#include "boot/LevelState.h"
#include "boot/MainMenuState.h"
#include "boot/MapState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/AddressOpener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/io/SettingsStore.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "story/ROOT_TutorialManager.h"
#include "story/TutorialsSheet.h"
#include "engine/ui/Selectable.h"
#include "screens/NewProfilePopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace {

using coretest::CoreFixture;
using Root::ROOT_MainManager;

// The publisher's own screens over the game, as the test sets them.
class ScreensPublisher : public Root::IPublishingManager {
public:
    bool externalPopup = false, webView = false;
    int webViewCloses = 0;
    void Init() override {}
    bool IfRequirePrivacyPolicy() const override { return false; }
    bool IsOpenedWebView() const override { return webView; }
    bool IsShowingExternalPopup() const override { return externalPopup; }
    void CloseWebView() override {
        ++webViewCloses;
        webView = false;
    }
};

class AppStatesTest : public CoreFixture {
protected:
    // Frames from the back key on the main menu until its quit question is open: the menu's
    // half-second fade, and a little more.
    static constexpr int kQuestionFrames = 40;
    void SetUp() override {
        CoreFixture::SetUp();
        Mechanics::MechanicsConnector::Init();
        ASSERT_TRUE(engine::SettingsStore::Of(*world_).Open(saveDir_));
        ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
        ASSERT_NE(hub, nullptr);
        hub->MainMenuLoaded.Add([this] { events_.push_back("MainMenuLoaded"); });
        hub->MapLoaded.Add([this] { events_.push_back("MapLoaded"); });
        hub->CollectiblesLoaded.Add([this] { events_.push_back("CollectiblesLoaded"); });
        hub->CreditsStarted.Add([this](bool onGameEnd, bool standalone) {
            events_.push_back("CreditsStarted " + std::to_string(onGameEnd) + std::to_string(standalone));
        });
        ASSERT_TRUE(StepUntil([this] { return Top<Root::MainMenuState>() != nullptr; }));
        ASSERT_TRUE(testsupport::AnswerFreshStart(*world_));
        Steps(30);
        events_.clear();
    }
    void TearDown() override {
        engine::SettingsStore::Of(*world_).Close();
        world_.reset();
        CoreFixture::TearDown();
    }
    ROOT_MainManager* Main() const { return Root::Reach<Root::ROOT_MainManager>(); }
    Root::StateManager* Machine() const { return Main()->StateManager(); }
    template <class T>
    T* Top() const {
        ROOT_MainManager* main = Main();
        return main && main->StateManager() ? dynamic_cast<T*>(main->StateManager()->Peek()) : nullptr;
    }
    Root::ROOT_Slot* Slot() const { return Root::Reach<Root::ROOT_PlayerProfile>()->SelectedSlot(); }
    std::string Stored(const std::string& key) { return engine::SettingsStore::Of(*world_).GetString(key, "<none>"); }

    std::vector<std::string> events_;
};

TEST_F(AppStatesTest, TheBackKeyOnTheMainMenuQuitsNothingWithoutAConfirmation) {
    Main()->EscapeContent();
    Steps(60);
    EXPECT_NE(Top<Root::MainMenuState>(), nullptr);
    EXPECT_FALSE(world_->QuitRequested());
}

// The back key on the main menu asks before quitting: the back key again (or no) closes
// the question, yes ends the run.
TEST_F(AppStatesTest, TheBackKeyOnTheMainMenuAsksAndOnlyYesQuits) {
    Main()->EscapeContent();
    Steps(kQuestionFrames);
    Root::ConfirmationPopup* popup = Root::Reach<Root::ROOT_UIManager>()->confirmationPopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_NE(Top<Root::MainMenuState>(), nullptr);
    Main()->EscapeContent();
    Steps(30);  // its closing clip plays out
    EXPECT_FALSE(popup->IsOpen()) << "the second back key answers no";
    EXPECT_FALSE(world_->QuitRequested());
    EXPECT_NE(Top<Root::MainMenuState>(), nullptr);

    Main()->EscapeContent();
    Steps(kQuestionFrames);
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_NE(popup->confirmButton.Get(), nullptr);
    popup->confirmButton->Press();
    EXPECT_TRUE(world_->QuitRequested());
}

// The menu fades out before the question opens, the question stands over the black curtain,
// and no fades the menu back in and puts the question back
// where it was. A back key during the fade asks nothing more.
TEST_F(AppStatesTest, TheQuitQuestionOpensOverTheMenusFadeOutAndNoFadesItBackIn) {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    Root::ConfirmationPopup* popup = ui->confirmationPopup.Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(ui->curtain.Get(), nullptr);
    engine::GameObject* home = popup->GetGameObject().Parent();
    ASSERT_FALSE(ui->curtainShown);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Main()->EscapeContent();
        Steps(15);  // half the fade
        EXPECT_FALSE(popup->IsOpen()) << "asked before the menu had faded out";
        EXPECT_TRUE(ui->curtainShown);
        EXPECT_GT(ui->curtainOpacity, 0.0f);
        EXPECT_LT(ui->curtainOpacity, 1.0f);
        Main()->EscapeContent();  // during the fade: nothing more
        Steps(20);
        ASSERT_TRUE(popup->IsOpen());
        EXPECT_EQ(ui->OpenedPopupsCount(), 1);
        EXPECT_FLOAT_EQ(ui->curtainOpacity, 1.0f);
        engine::GameObject& curtain = ui->curtain->GetGameObject();
        EXPECT_EQ(popup->GetGameObject().Parent(), curtain.Parent());
        EXPECT_GT(popup->GetGameObject().SiblingIndex(), curtain.SiblingIndex()) << "the question is drawn under the curtain";
        EXPECT_EQ(popup->titleText->text, Root::ROOT_LangManager::Translate("escape_main_title"));

        ASSERT_NE(popup->declineButton.Get(), nullptr);
        popup->declineButton->Press();
        Steps(15);
        EXPECT_GT(ui->curtainOpacity, 0.0f) << "no fades back in over half a second";
        EXPECT_LT(ui->curtainOpacity, 1.0f);
        Steps(30);
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(ui->curtainShown);
        EXPECT_EQ(popup->GetGameObject().Parent(), home);
        EXPECT_FALSE(world_->QuitRequested());
    }
}

// Entering the main menu (here again, after a profile change) uncovers it after half a
// second, over one second.
TEST_F(AppStatesTest, TheMainMenuUncoversOverOneSecondHalfASecondAfterItIsEntered) {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    Root::MainMenuState* menu = Top<Root::MainMenuState>();
    ASSERT_NE(menu, nullptr);
    menu->ReloadMainMenu();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    ui->FadeOut(0, 1);  // the menu is loaded under a black curtain
    const float delay = Root::MainMenuState::FADE_IN_DELAY, fade = Root::MainMenuState::FADE_IN_TIME;
    enum class Cover { Black, Fading, Open };
    struct Sample {
        float at;  // seconds after MainMenuLoaded
        Cover cover;
    };
    float now = 0;
    for (const Sample& s : {Sample{delay - 0.1f, Cover::Black}, Sample{delay + fade * 0.5f, Cover::Fading},
                            Sample{delay + fade * 0.85f, Cover::Fading}, Sample{delay + fade + 0.1f, Cover::Open}}) {
        SCOPED_TRACE(s.at);
        while (now < s.at) {
            Steps(1);
            now += 1.0f / 60.0f;
        }
        switch (s.cover) {
            case Cover::Black:
                EXPECT_FLOAT_EQ(ui->curtainOpacity, 1.0f);
                break;
            case Cover::Fading:
                EXPECT_TRUE(ui->curtainShown);
                EXPECT_GT(ui->curtainOpacity, 0.0f);
                EXPECT_LT(ui->curtainOpacity, 1.0f);
                break;
            case Cover::Open:
                EXPECT_FALSE(ui->curtainShown);
                EXPECT_FLOAT_EQ(ui->curtainOpacity, 0.0f);
                break;
        }
    }
}

// What stands before the popups and the states on the back key's road: the publisher's
// external popup keeps it, an opened web view is closed by it, and while the first profile is
// being named it goes nowhere.
TEST_F(AppStatesTest, TheBackKeyGivesWayToThePublishersScreensAndTheFirstNaming) {
    struct Case {
        const char* name;
        bool externalPopup, webView, namingFirst;
        bool asks;  // the quit question opens
        int webViewCloses;
    };
    const std::vector<Case> cases = {
        {"nothing over the main menu", false, false, false, true, 0},
        {"an external popup", true, false, false, false, 0},
        {"an external popup over a web view", true, true, false, false, 0},
        {"a web view", false, true, false, false, 1},
        {"the first profile being named", false, false, true, false, 0},
    };
    Root::ROOT_ConfigManager* config = Root::Reach<Root::ROOT_ConfigManager>();
    ASSERT_NE(config, nullptr);
    auto* publisher = world_->CreateObject("Publisher")->AddComponent<ScreensPublisher>();
    config->PublishingManager.Reset(publisher);
    auto* naming = dynamic_cast<Root::NewProfilePopup*>(Root::Reach<Root::ROOT_UIManager>()->newProfilePopup.Get());
    ASSERT_NE(naming, nullptr);
    Root::ConfirmationPopup* question = Root::Reach<Root::ROOT_UIManager>()->confirmationPopup.Get();
    ASSERT_NE(question, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        publisher->externalPopup = c.externalPopup;
        publisher->webView = c.webView;
        publisher->webViewCloses = 0;
        naming->EditingFirstProfile = c.namingFirst;
        Main()->EscapeContent();
        Steps(kQuestionFrames);
        EXPECT_EQ(question->IsOpen(), c.asks);
        EXPECT_EQ(publisher->webViewCloses, c.webViewCloses);
        EXPECT_NE(Top<Root::MainMenuState>(), nullptr);
        naming->EditingFirstProfile = false;
        if (question->IsOpen()) question->Close();
        Steps(30);
    }
}

// The update question cannot be left: its yes opens the game's store entry and asks again.
TEST_F(AppStatesTest, TheUpdateDialogOpensTheStoreAndAsksAgain) {
    Root::ConfirmationPopup* question = Root::Reach<Root::ROOT_UIManager>()->confirmationPopup.Get();
    ASSERT_NE(question, nullptr);
    engine::AddressOpener::Of(*world_).ClearRecord();
    Main()->ShowUpdateDialog();
    Steps(5);
    ASSERT_TRUE(question->IsOpen());
    EXPECT_EQ(question->titleText->text, "A new version");
    for (int answer = 1; answer <= 2; ++answer) {
        SCOPED_TRACE(answer);
        ASSERT_NE(question->confirmButton.Get(), nullptr);
        question->confirmButton->Press();
        Steps(30);
        EXPECT_TRUE(question->IsOpen()) << "asked again";
        ASSERT_EQ(engine::AddressOpener::Of(*world_).Recorded().size(), static_cast<size_t>(answer));
        EXPECT_EQ(engine::AddressOpener::Of(*world_).Recorded().back(), "market://details?id=" + ROOT_MainManager::STORE_APPLICATION_ID);
    }
    engine::AddressOpener::Of(*world_).ClearRecord();
}

TEST_F(AppStatesTest, PlayOnANewProfilePlaysTheIntroAboveTheMenuThenTheFirstLevel) {
    ASSERT_EQ(Slot()->isIntroWatched, 0);
    Main()->OnTransition();
    ASSERT_NE(dynamic_cast<Root::GameIntroState*>(Machine()->Peek()), nullptr);
    EXPECT_EQ(Machine()->Count(), 2u);  // the main menu stays underneath
    Steps(1);
    EXPECT_EQ(Stored("CONTINUE_SCENE_NAME"), "Intro");
    const std::string first = Main()->LevelsHierarchy->FirstLevelName();
    ASSERT_TRUE(StepUntil([&] {
        Root::ROOT_LevelLauncher* launcher = Root::Reach<Root::ROOT_LevelLauncher>();
        return Top<Root::LevelState>() && Machine()->Count() == 1 && launcher && launcher->LevelID() == first;
    }));
    // The intro's script played to its end: watched through (2), not just passed (1).
    EXPECT_EQ(Slot()->isIntroWatched, 2);
    EXPECT_EQ(Stored("CONTINUE_SCENE_NAME"), "");
    EXPECT_NE(Stored("PlayerProfile0").find("\"isIntroWatched\":2"), std::string::npos);
}

// Between the intro's end and the first level's load the blocker swallows every click, so
// the main menu still underneath cannot be played again; the load takes it away.
TEST_F(AppStatesTest, AfterTheIntroTheButtonBlockerCoversTheScreenUntilTheFirstLevelLoads) {
    Root::ROOT_ButtonBlocker* blocker = Root::Reach<Root::ROOT_UIManager>()->buttonBlocker.Get();
    ASSERT_NE(blocker, nullptr);
    ASSERT_FALSE(blocker->blockerShown);
    Main()->OnTransition();
    ASSERT_NE(dynamic_cast<Root::GameIntroState*>(Machine()->Peek()), nullptr);
    bool shownDuringIntro = false;
    ASSERT_TRUE(StepUntil([&] {
        shownDuringIntro = shownDuringIntro || (blocker->blockerShown && Top<Root::LevelState>() == nullptr);
        return shownDuringIntro;
    })) << "the intro ended without the blocker";
    EXPECT_TRUE(blocker->GetGameObject().ActiveSelf());
    EXPECT_EQ(blocker->GetExceptionButton(), nullptr) << "no button is let through";
    const std::string first = Main()->LevelsHierarchy->FirstLevelName();
    ASSERT_TRUE(StepUntil([&] {
        Root::ROOT_LevelLauncher* launcher = Root::Reach<Root::ROOT_LevelLauncher>();
        return Top<Root::LevelState>() && Machine()->Count() == 1 && launcher && launcher->LevelID() == first;
    }));
    EXPECT_FALSE(blocker->blockerShown);
    EXPECT_FALSE(blocker->GetGameObject().ActiveSelf());
}

TEST_F(AppStatesTest, PlayWithTheIntroWatchedOnACompletedFirstLevelOpensTheMap) {
    Slot()->isIntroWatched = 1;
    const std::string first = Main()->LevelsHierarchy->FirstLevelName();
    Root::Reach<Root::ROOT_PlayerProfile>()->GetLevelData(first)->completed = true;
    Main()->OnTransition();
    ASSERT_TRUE(StepUntil([this] { return Top<Root::MapState>() != nullptr && !events_.empty() && events_.back() == "MapLoaded"; }));
    EXPECT_EQ(Machine()->Count(), 1u);

    // The back key on the map leads to the main menu.
    Steps(60);
    Main()->EscapeContent();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    EXPECT_NE(Top<Root::MainMenuState>(), nullptr);
}

TEST_F(AppStatesTest, PlayWithTheIntroWatchedOnAnOpenFirstLevelPushesItAboveTheMenu) {
    Slot()->isIntroWatched = 1;
    const std::string first = Main()->LevelsHierarchy->FirstLevelName();
    ASSERT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->CurrentLevel(), first);
    Main()->OnTransition();
    ASSERT_TRUE(StepUntil([this] { return Top<Root::LevelState>() != nullptr; }));
    EXPECT_EQ(Machine()->Count(), 2u);
    EXPECT_EQ(Root::Reach<Root::ROOT_LevelLauncher>()->LevelID(), first);
}

// The level's scenes are loaded by the time the level state starts the level: their sounds
// follow the player's volume from the first frame on.
TEST_F(AppStatesTest, EnteringALevelSetsTheScenesSoundsToThePlayersVolume) {
    Slot()->isIntroWatched = 1;
    Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>();
    ASSERT_NE(audio, nullptr);
    audio->SetSoundVolume(0.25f);
    // Under the base scene's launcher, which the level's load keeps.
    auto* source = world_->CreateObject("Fountain", &Root::Reach<Root::ROOT_LevelLauncher>()->GetGameObject())->AddComponent<engine::AudioSource>();
    source->volume = 1;
    Main()->OnTransition();
    ASSERT_TRUE(StepUntil([this] { return Top<Root::LevelState>() && Root::Reach<Root::ROOT_LevelLauncher>()->LevelStateManager.Get(); }));
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
}

// The back key in a level asks before leaving it: no goes on with the level, yes leaves it for
// the map with nothing recorded.
TEST_F(AppStatesTest, TheBackKeyInALevelAsksAndOnlyYesLeavesForTheMap) {
    Slot()->isIntroWatched = 1;
    const std::string first = Main()->LevelsHierarchy->FirstLevelName();
    Main()->OnTransition();
    Root::ROOT_LevelLauncher* launcher = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        launcher = Root::Reach<Root::ROOT_LevelLauncher>();
        return Top<Root::LevelState>() && launcher && launcher->IsPlayingIntro();
    }));
    Root::ConfirmationPopup* popup = Root::Reach<Root::ROOT_UIManager>()->confirmationPopup.Get();
    ASSERT_NE(popup, nullptr);

    Main()->EscapeContent();
    Steps(5);
    ASSERT_TRUE(popup->IsOpen());
    popup->declineButton->Press();
    // It closes with its animation (0.2 s), however the tests before this one left the clock.
    EXPECT_TRUE(StepUntil([popup] { return !popup->IsOpen(); }, 60));
    EXPECT_NE(Top<Root::LevelState>(), nullptr);
    EXPECT_EQ(launcher->LevelID(), first);

    Main()->EscapeContent();
    Steps(5);
    ASSERT_TRUE(popup->IsOpen());
    popup->confirmButton->Press();
    ASSERT_TRUE(StepUntil([this] { return Top<Root::MapState>() != nullptr && !events_.empty() && events_.back() == "MapLoaded"; }));
    EXPECT_EQ(Machine()->Count(), 1u);
    const Root::ROOT_LevelData* level = Root::Reach<Root::ROOT_PlayerProfile>()->GetLevelData(first);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->completed);
    EXPECT_EQ(level->stars, (std::vector<int>{-1, -1, -1}));
}

TEST_F(AppStatesTest, CollectiblesPopBackToTheMapOnTheBackKey) {
    Slot()->isIntroWatched = 1;
    Main()->LoadMap();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MapLoaded"; }));
    Steps(60);
    Machine()->Push<Root::CollectiblesState>(false);
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "CollectiblesLoaded"; }));
    Steps(60);
    Main()->EscapeContent();
    ASSERT_TRUE(StepUntil([this] { return Top<Root::MapState>() != nullptr; }));
    EXPECT_EQ(Machine()->Count(), 1u);
    Steps(60);  // the map's fade-in takes half a second
    EXPECT_FALSE(Root::Reach<Root::ROOT_UIManager>()->curtainShown);  // the map faded back in
}

TEST_F(AppStatesTest, CreditsAtTheEndOfTheGameLeadToTheMainMenu) {
    Machine()->Set<Root::GameCreditsState>(true);
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    ASSERT_FALSE(events_.empty());
    EXPECT_NE(std::find(events_.begin(), events_.end(), "CreditsStarted 10"), events_.end());
}

// The story's end plays its outro on its own, then the credits, then the main menu. Play from
// there opens the map without the story journal over it: the journal comes back only after a
// cutscene replayed from the map, as the outro replayed from it here.
TEST_F(AppStatesTest, AfterTheStorysEndTheMapOpensWithoutTheJournalWhichReturnsOnlyAfterAReplay) {
    Slot()->isIntroWatched = 1;
    Root::Reach<Root::ROOT_PlayerProfile>()->GetLevelData(Main()->LevelsHierarchy->FirstLevelName())->completed = true;
    Root::Popup* journal = Root::Reach<Root::ROOT_UIManager>()->storyJournalPopup.Get();
    ASSERT_NE(journal, nullptr);
    Machine()->Set<Root::GameOutroState>(true);
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    Steps(90);
    Main()->OnTransition();
    ASSERT_TRUE(StepUntil([this] { return Top<Root::MapState>() != nullptr && !events_.empty() && events_.back() == "MapLoaded"; }));
    Steps(90);  // past the half second after which the map reopens the journal after a replay
    EXPECT_FALSE(journal->IsOpen()) << "the journal opened over the map after the story's end";

    events_.clear();
    Main()->PlayGameOutro();
    ASSERT_TRUE(StepUntil([this] { return Top<Root::MapState>() != nullptr && !events_.empty() && events_.back() == "MapLoaded"; }));
    Steps(90);
    EXPECT_TRUE(journal->IsOpen()) << "the outro replayed from the map came back without the journal";
}

// The credits' script ends on a fade-out, which locks the curtain against ordinary fades.
// Started from the main menu the credits come back to it, started from the map to the map,
// each time uncovered; and the menu uncovers a curtain a script left locked.
TEST_F(AppStatesTest, CreditsComeBackUncoveredToTheScreenTheyWereStartedFrom) {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const auto creditsFrom = [&](const char* screen, const char* loaded) {
        SCOPED_TRACE(screen);
        events_.clear();
        Main()->PlayGameCredits();
        ASSERT_TRUE(StepUntil([&] { return !events_.empty() && events_.back() == loaded; }));
        Steps(150);  // the screen's fade-in
        EXPECT_EQ(Machine()->Count(), 1u);
        EXPECT_FALSE(ui->CurtainLocked());
        EXPECT_FALSE(ui->curtainShown);
        EXPECT_FLOAT_EQ(ui->curtainOpacity, 0.0f);
    };
    creditsFrom("main menu", "MainMenuLoaded");
    EXPECT_NE(Top<Root::MainMenuState>(), nullptr);
    Slot()->isIntroWatched = 1;
    Main()->LoadMap();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MapLoaded"; }));
    Steps(60);
    creditsFrom("map", "MapLoaded");
    EXPECT_NE(Top<Root::MapState>(), nullptr);

    ui->SheetFadeOut(0);
    Main()->LoadMainMenu();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    Steps(150);
    EXPECT_FALSE(ui->CurtainLocked());
    EXPECT_FALSE(ui->curtainShown) << "a locked curtain keeps the main menu black";
}

// The back key waits while a tutorial is about to show; an activation that ends early (its
// tutorial refreshed during the delay) gives the key back.
TEST_F(AppStatesTest, TheBackKeyWaitsForAPendingTutorialAndComesBackWhenItsActivationEndsEarly) {
    Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    Root::TutorialsSheet sheet(R"sheet({"values": [["#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect",
        "#bubbleSpeakerId", "#conditions"], ["late", "", "tut_PointOnElement()", "MapLoaded(delay=30)", "", "", ""]]})sheet",
                               "Tutorials");
    tutorials->InitTutorials(sheet, nullptr);
    ASSERT_FALSE(tutorials->tutorials.empty());
    Root::ROOT_Tutorial* late = tutorials->tutorials.back().get();
    late->HandleAction();  // its trigger fired: the activation waits out its delay
    ASSERT_TRUE(tutorials->IsTutorialActive());
    Main()->EscapeContent();
    Steps(5);
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>()->OpenedPopupsCount(), 0) << "the back key asked to quit during a tutorial";

    late->Refresh();
    Steps(2);
    EXPECT_FALSE(tutorials->IsTutorialActive());
    Main()->EscapeContent();
    Steps(kQuestionFrames);
    Root::ConfirmationPopup* popup = Root::Reach<Root::ROOT_UIManager>()->confirmationPopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
}

}  // namespace
