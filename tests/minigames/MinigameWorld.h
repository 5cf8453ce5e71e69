#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/StoryLevelSheetData.h"
#include "core/ROOT_EventManager.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_LevelManager.h"
#include "minigames/MinigameElementButton.h"
#include "minigames/MinigamePopup.h"
#include "minigames/ROOT_CoinReward.h"
#include "minigames/ROOT_Minigame.h"
#include "minigames/ROOT_PremiumCurrencyReward.h"
#include "support/FakeLevelLauncher.h"
#include "support/GameplayWorld.h"
#include "ui/ROOT_UIManager.h"

namespace Example {

// The template mechanic's gameplay core (its namespace names its mechanic), which keeps the
// score the nested runs add and notes the premium currency they grant.
class ScoringCore : public E_GameplayCore {
public:
    std::vector<int> premium;
    void AddPremiumCurrency(int earned, int stars) override { premium.push_back(earned * 10 + stars); }
};

}  // namespace Example

namespace minigame_test {

using Example::ScoringCore;

// A minigame of the tests' own: it notes what its pads, buttons and hooks were told.
class TestMinigame : public Root::ROOT_Minigame {
public:
    std::vector<std::string> heard;
    int ticks = 0;
    std::string Name() const override { return "TestMinigame"; }
    void OnUpdate(float deltaTime) override {
        ++ticks;
        ROOT_Minigame::OnUpdate(deltaTime);
    }
    void OnUpMiniGame() override { heard.push_back("up"); }
    void OnPlayButtonMinigame() override { heard.push_back("play"); }
    void OnButtonDown(Root::MinigameElementButton* button) override { heard.push_back(Press("down", button)); }
    void OnButtonUp(Root::MinigameElementButton* button) override { heard.push_back(Press("up", button)); }
    void OnButtonHold(Root::MinigameElementButton* button) override { heard.push_back(Press("hold", button)); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const std::string& h : heard) n += h == what;
        return n;
    }

private:
    static std::string Press(const std::string& kind, Root::MinigameElementButton* button) {
        return kind + " " + (button ? button->GetGameObject().Name() : std::string("none"));
    }
};

// A script row that launches a run; the run finishes it.
class ScriptRow : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
    void NotPlay() override {}
};

// A coin reward that notes which star icons were locked or unlocked through it.
class NotingCoinReward : public Root::ROOT_CoinReward {
public:
    std::vector<int> prepared;  // star indexes, in call order
    bool PrepareStar1(Root::MinigamePopup* p, engine::Image*& i, engine::Animator*& a) override { return Note(0, p, i, a); }
    bool PrepareStar2(Root::MinigamePopup* p, engine::Image*& i, engine::Animator*& a) override { return Note(1, p, i, a); }
    bool PrepareStar3(Root::MinigamePopup* p, engine::Image*& i, engine::Animator*& a) override { return Note(2, p, i, a); }

private:
    bool Note(int index, Root::MinigamePopup* p, engine::Image*& i, engine::Animator*& a) {
        prepared.push_back(index);
        return ROOT_MinigameReward::PrepareStar1(p, i, a);
    }
};

// A world with the hub, the UI manager and the shared minigame popup: its pads, close
// button, progress bar and star images, marks at 0.25, 0.5 and 0.75.
class MinigameWorld : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        engine::GameObject* manager = world->CreateObject("UI");
        ui = manager->AddComponent<Root::ROOT_UIManager>();
        storyDim = world->CreateObject("StoryPopupDim");
        storyDim->SetActive(false);
        ui->storyPopupDim.Reset(storyDim);

        engine::GameObject* popupObject = world->CreateObject("MinigamePopup1024x768", nullptr, true);
        popupObject->AddComponent<engine::Canvas>();
        popup = popupObject->AddComponent<Root::MinigamePopup>();
        popup->pauseGame = false;
        popup->showPopupDim = false;
        popup->upButton.Reset(MakeButton("Up", popupObject));
        popup->downButton.Reset(MakeButton("Down", popupObject));
        popup->PlayButton.Reset(MakeButton("Play", popupObject));
        popup->RestartButton.Reset(MakeButton("Restart", popupObject));
        popup->closeButton = {engine::Weak<engine::Button>(MakeButton("Close", popupObject))};
        engine::GameObject* bar = world->CreateObject("Progress", popupObject, true);
        slider = bar->AddComponent<engine::Slider>();
        popup->progressSlider.Reset(slider);
        popup->star1Image.Reset(world->CreateObject("Star1", popupObject, true)->AddComponent<engine::Image>());
        popup->star2Image.Reset(world->CreateObject("Star2", popupObject, true)->AddComponent<engine::Image>());
        popup->star3Image.Reset(world->CreateObject("Star3", popupObject, true)->AddComponent<engine::Image>());
        popup->Init();
        ui->minigamePopup1024x768.Reset(popup);

        minigame = world->CreateObject("Darts")->AddComponent<TestMinigame>();
        reward = world->CreateObject("Prize")->AddComponent<NotingCoinReward>();
        hub->MinigameStarted.Add([this](Root::ROOT_Minigame* m) { told.push_back("started " + m->GetGameObject().Name()); });
        hub->MinigameFinished.Add([this](Root::ROOT_Minigame* m) { told.push_back("finished " + m->GetGameObject().Name()); });
        Frames(1);
    }

    engine::Button* MakeButton(const std::string& name, engine::GameObject* parent) {
        return world->CreateObject(name, parent, true)->AddComponent<engine::Button>();
    }

    // Star times and score per star as the balance would give them, connected to the minigame.
    void Times(int t1, int t2, int t3, int perStar) { TimesFor(*minigame, t1, t2, t3, perStar); }
    void TimesFor(Root::ROOT_Minigame& game, int t1, int t2, int t3, int perStar) {
        reward->minigameStar1Threshold = t1;
        reward->minigameStar2Threshold = t2;
        reward->minigameStar3Threshold = t3;
        reward->scorePerStar = perStar;
        reward->ConnectMinigame(game);
    }

    // A run started as a launcher starts it: with the reward, no script event.
    void Launch(Root::TimelineEvent* te = nullptr) { LaunchRun(*minigame, te); }
    void LaunchRun(Root::ROOT_Minigame& game, Root::TimelineEvent* te = nullptr) {
        Root::MinigameParameters parameters;
        parameters.te = te;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        game.Init(parameters);
        if (!game.IsActive) game.OnStart();
    }

    // Frames of dt seconds, each ticking the minigame as the level would.
    void Tick(float seconds, float dt) {
        for (float t = 0; t < seconds - dt * 0.5f; t += dt) {
            world->Step(dt);
            minigame->OnUpdate(dt);
        }
    }

    // The level of the template mechanic with its gameplay core current.
    void StartLevel() {
        launcher = world->CreateObject("launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        levelManager = world->CreateObject("Mechanic_E")->AddComponent<Example::E_LevelManager>();
        core = world->CreateObject("Workshop")->AddComponent<ScoringCore>();
        Frames(1);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        levelManager->UpdateData(launcher->Session());
        levelManager->Init(Root::StoryLevelSheetData{});
        ASSERT_EQ(levelManager->CurrGameplay(), core);
    }

    void Press(const engine::Weak<engine::Button>& button) {
        if (engine::Button* b = button.Get()) b->onClick.Raise();
    }

    Root::ROOT_UIManager* ui = nullptr;
    engine::GameObject* storyDim = nullptr;
    Root::MinigamePopup* popup = nullptr;
    engine::Slider* slider = nullptr;
    TestMinigame* minigame = nullptr;
    NotingCoinReward* reward = nullptr;
    std::vector<std::string> outcomes;
    std::vector<std::string> told;  // the hub's minigame events
    testsupport::FakeLevelLauncher* launcher = nullptr;
    Example::E_LevelManager* levelManager = nullptr;
    ScoringCore* core = nullptr;
};

}  // namespace minigame_test
