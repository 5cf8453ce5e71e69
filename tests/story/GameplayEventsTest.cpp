#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FakeStoryGameplay.h"
#include "TimelineFixture.h"
#include "core/Services.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/IStoryGameplay.h"
#include "story/TimelineEventAWARD.h"
#include "story/TimelineEventDummy.h"
#include "story/TimelineEventMINIGAME.h"
#include "story/TimelineEventOBJECTIVE.h"
#include "story/TimelineEventSTORYACHIEVEMENT.h"
#include "story/TimelineEventTUTORIAL.h"
#include "story/TimelineEventTUTORIALHINT.h"
#include "core/ROOT_HintManager.h"
#include "engine/scene/SceneFiles.h"
#include "support/TempFolder.h"
#include "ui/InputManager.h"
#include "ui/Button.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "core/Switches.h"

using Root::IStoryGameplay;
using Root::ROOT_Timeline;
using storytest::Cells;

namespace {

using storytest::FakeStoryGameplay;

class GameplayEventsTest : public storytest::TimelineFixture {
protected:
    void SetUp() override {
        TimelineFixture::SetUp();
        Root::Provide<IStoryGameplay>(&gameplay);
        for (const char* name : {"Darts", "Quiz"})
            gameplay.minigames[name] = world->CreateObject(name)->AddComponent<engine::Component>();
    }
    // The story's bubble canvas, where tutorial questions and hints speak without the UI's.
    Root::BubbleCanvas* AddBubbleCanvas() {
        engine::Paths::Of(*world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::RenderSystem::Of(*world).SetScreenSize({1280, 640});
        engine::GameObject* object = world->CreateObject("BubbleCanvas", nullptr, true);
        object->SetActive(false);
        object->AddComponent<engine::Canvas>();
        object->GetRectTransform()->SetSizeDelta({1280, 640});
        auto* canvas = object->AddComponent<Root::BubbleCanvas>();
        canvas->isMainCanvas = true;
        object->SetActive(true);
        return canvas;
    }
    template <class T>
    T* EventAt(ROOT_Timeline* timeline, size_t index) {
        return index < timeline->events.size() ? dynamic_cast<T*>(timeline->events[index].Get()) : nullptr;
    }
    static std::vector<std::string>& Warnings() { return Root::ROOT_DebugManager::warningLog(); }
    static bool Logged(const std::string& text) {
        for (const std::string& w : Warnings())
            if (w.find(text) != std::string::npos) return true;
        return false;
    }

    FakeStoryGameplay gameplay;
};

// --- The rows' checks and messages ---

TEST_F(GameplayEventsTest, EachKeywordMakesItsKindWithItsMessages) {
    struct Case {
        Cells row;
        std::function<bool(Root::TimelineEvent*)> isKind;
        std::vector<std::string> warnings;
    };
    auto kind = [](auto* typed) { return [](Root::TimelineEvent* e) { return dynamic_cast<decltype(typed)>(e) != nullptr; }; };
    const std::vector<Case> cases = {
        {{"OBJECTIVE", "0", "", "", "", "(pgf=2)", "Serve three"}, kind((Root::TimelineEventOBJECTIVE*)nullptr), {}},
        {{"SHOW_DESCRIPTION", "0", "", "", "", "", "Serve"}, kind((Root::TimelineEventOBJECTIVE*)nullptr),
         {"SHOW_DESCRIPTION is obsolete. Use OBJECTIVE instead"}},
        {{"HIDE_DESCRIPTION"}, kind((Root::TimelineEventOBJECTIVE*)nullptr), {"HIDE_DESCRIPTION is obsolete. Use OBJECTIVE instead"}},
        {{"AWARD", "0", "", "", "", "cup", "Well done"}, kind((Root::TimelineEventAWARD*)nullptr), {}},
        {{"ACHIEVEMENT", "0", "", "", "", "Chef(pop)"}, kind((Root::TimelineEventSTORYACHIEVEMENT*)nullptr), {}},
        {{"MINIGAME", "0", "", "mia", "wave", "Darts"}, kind((Root::TimelineEventMINIGAME*)nullptr), {}},
        {{"QTE", "0", "", "", "", "Quiz"}, kind((Root::TimelineEventMINIGAME*)nullptr), {}},
        {{"POPUP", "0", "", "", "", "Quiz"}, kind((Root::TimelineEventMINIGAME*)nullptr), {}},
        {{"MINIGAME"}, kind((Root::TimelineEventDummy*)nullptr), {"MINIGAME missing arg, skipping"}},
        {{"QTE", "0", "", "", "", "Chess"}, kind((Root::TimelineEventDummy*)nullptr), {"QTE cannot find QTE, skipping"}},
        {{"POPUP"}, kind((Root::TimelineEventDummy*)nullptr), {"POPUP missing arg, skipping"}},
        {{"TUTORIAL", "0", "", "mia", "", "3", "tut_question"}, kind((Root::TimelineEventTUTORIAL*)nullptr), {}},
        {{"TUTORIAL_HINT", "0", "", "mia", "Counter(rot=90)", "pointerOnly", "hint_key"},
         kind((Root::TimelineEventTUTORIALHINT*)nullptr), {}},
    };
    for (const Case& c : cases) {
        Warnings().clear();
        ROOT_Timeline* timeline = Build({c.row});
        ASSERT_EQ(timeline->events.size(), 1u) << c.row[0];
        EXPECT_TRUE(c.isKind(timeline->events[0].Get())) << c.row[0] << " made " << timeline->events[0]->TypeName();
        ASSERT_EQ(Warnings().size(), c.warnings.size()) << c.row[0];
        for (size_t i = 0; i < c.warnings.size(); ++i) EXPECT_NE(Warnings()[i].find(c.warnings[i]), std::string::npos) << Warnings()[i];
    }
}

TEST_F(GameplayEventsTest, RowsFeedTheirEventsFields) {
    ROOT_Timeline* timeline = Build({
        {"OBJECTIVE", "0", "", "", "", "(pgf=2) extra", "Serve three"},
        {"AWARD", "0", "", "", "", "cup missing cup  medal", "Well done"},
        {"ACHIEVEMENT", "0", "", "", "", "First Chef(pop)"},
        {"MINIGAME", "0", "", "mia tom", "wave", "Darts", "Throw!"},
        {"TUTORIAL", "0", "", "mia(dtp)", "", "3", "tut_question"},
        {"TUTORIAL_HINT", "0", "", "tom", "Counter(rot=90 , apt=hub)", "pointerOnly", "hint_key"},
    });
    auto* objective = EventAt<Root::TimelineEventOBJECTIVE>(timeline, 0);
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->Text(), "Serve three");
    EXPECT_EQ(objective->Params().at("pgf"), "2");

    auto* award = EventAt<Root::TimelineEventAWARD>(timeline, 1);
    ASSERT_NE(award, nullptr);
    // A picture named twice counts once; one that cannot be loaded is left out.
    ASSERT_EQ(award->Rewards().size(), 2u);
    EXPECT_EQ(award->Rewards()[0].picture, "cup");
    EXPECT_EQ(award->Rewards()[1].picture, "medal");
    EXPECT_EQ(award->Rewards()[1].text, "Well done");

    auto* achievement = EventAt<Root::TimelineEventSTORYACHIEVEMENT>(timeline, 2);
    ASSERT_NE(achievement, nullptr);
    EXPECT_EQ(achievement->Title(), "Chef");
    EXPECT_TRUE(achievement->achievementParams.count("pop"));

    auto* minigame = EventAt<Root::TimelineEventMINIGAME>(timeline, 3);
    ASSERT_NE(minigame, nullptr);
    EXPECT_EQ(minigame->Minigame(), gameplay.minigames["Darts"]);
    EXPECT_EQ(minigame->Parameters().actors, (std::vector<std::string>{"mia", "tom"}));
    EXPECT_EQ(minigame->Parameters().animaName, "wave");
    EXPECT_EQ(minigame->Parameters().txt, "Throw!");
    EXPECT_FALSE(minigame->Parameters().closable);
    ASSERT_EQ(timeline->minigameEvents.size(), 1u);

    auto* tutorial = EventAt<Root::TimelineEventTUTORIAL>(timeline, 4);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->skipLines, 3);
    EXPECT_EQ(tutorial->SpeakerName(), "mia");
    EXPECT_TRUE(tutorial->NoTip());

    auto* hint = EventAt<Root::TimelineEventTUTORIALHINT>(timeline, 5);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->HintedObjectName(), "Counter");
    EXPECT_FLOAT_EQ(hint->ArrowRotation(), 90);
    EXPECT_EQ(hint->SpeakerName(), "tom");
    EXPECT_EQ(hint->Arg().at("arg"), "pointerOnly");
    EXPECT_TRUE(hint->isTutorialEvent);
}

// --- Playing ---

TEST_F(GameplayEventsTest, ObjectivesShowOrHideTheBriefingAndFinishAtOnce) {
    ROOT_Timeline* timeline = Build({
        {"OBJECTIVE", "0", "", "", "", "", ""},
        {"OBJECTIVE", "0", "", "", "", "(pgf=2)", "Serve three"},
        {"OBJECTIVE", "0", "", "", "", "(pgf=x)", "Serve four"},
        {"OBJECTIVE", "0", "", "", "", "", "Serve five"},
    });
    timeline->Play(false);
    Frames(12);
    EXPECT_EQ(gameplay.objectives,
              (std::vector<std::string>{"hide", "Serve three frame 2", "Serve four frame 0", "Serve five no progress"}));
    EXPECT_EQ(Starts().size(), 4u);
}

TEST_F(GameplayEventsTest, EveryAwardRowShowsAndFinishesOnItsOwnClaim) {
    ROOT_Timeline* timeline = Build({
        {"AWARD", "0", "", "", "", "cup", "First"},
        {"AWARD", "0", "", "", "", "medal", "Second"},
        {"TEXT_AFTER"},
    });
    auto* first = EventAt<Root::TimelineEventAWARD>(timeline, 0);
    auto* second = EventAt<Root::TimelineEventAWARD>(timeline, 1);
    timeline->Play(false);
    Frames(4);
    ASSERT_EQ(gameplay.opened.size(), 1u);
    EXPECT_EQ(gameplay.opened[0].first[0].text, "First");
    EXPECT_FALSE(first->Finished);
    gameplay.claims[0]();
    EXPECT_TRUE(first->Finished);
    EXPECT_FALSE(second->Finished);
    Frames(4);
    ASSERT_EQ(gameplay.opened.size(), 2u);
    EXPECT_EQ(gameplay.opened[1].first[0].picture, "medal");
    // The first claim cannot end the second award.
    gameplay.claims[0]();
    EXPECT_FALSE(second->Finished);
    gameplay.claims[1]();
    EXPECT_TRUE(second->Finished);
}

// The objective's and the rewards' texts reach the screen in the player's language when the
// row names a translation key; a plain text, or a key no sheet has, shows as written.
TEST_F(GameplayEventsTest, ObjectiveAndAwardTextsAreTranslatedWhenTheyAreKeys) {
    auto* lang = world->CreateObject("Lang")->AddComponent<Root::ROOT_LangManager>();
    lang->translations = {{"ui_goal", "Serve the sailors"}, {"ui_gift", "A gift"}};
    struct Case {
        const char* text;
        const char* shown;
    } const cases[] = {{"ui_goal", "Serve the sailors"}, {"ui_gift", "A gift"}, {"Serve three", "Serve three"}, {"ui_unknown", "ui_unknown"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gameplay.objectives.clear();
        gameplay.opened.clear();
        gameplay.claims.clear();
        ROOT_Timeline* timeline = Build({{"OBJECTIVE", "0", "", "", "", "", c.text}, {"AWARD", "0", "", "", "", "cup", c.text}});
        timeline->Play(false);
        Frames(4);
        EXPECT_EQ(gameplay.objectives, (std::vector<std::string>{std::string(c.shown) + " no progress"}));
        ASSERT_EQ(gameplay.opened.size(), 1u);
        ASSERT_EQ(gameplay.opened[0].first.size(), 1u);
        EXPECT_EQ(gameplay.opened[0].first[0].text, c.shown);
        gameplay.claims[0]();
        timeline->Clear();
    }
}

TEST_F(GameplayEventsTest, AnAchievementScoresWhenPlayedAndWhenSkipped) {
    ROOT_Timeline* played = Build({{"ACHIEVEMENT", "0", "", "", "", "Chef(pop)"}});
    played->Play(false);
    Frames(3);
    ROOT_Timeline* skipped = Build({{"ACHIEVEMENT", "0", "", "", "", "Baker"}, {"X"}});
    skipped->events[0]->Skip();
    EXPECT_EQ(gameplay.scored, (std::vector<std::pair<std::string, bool>>{{"Chef", true}, {"Baker", false}}));
    EXPECT_TRUE(skipped->events[0]->Finished);
}

TEST_F(GameplayEventsTest, APopupStartsAndIsTickedWhileAMinigameOnlyInitialises) {
    ROOT_Timeline* timeline = Build({{"POPUP", "0", "", "", "", "Quiz"}, {"...MINIGAME", "0", "", "", "", "Darts"}});
    auto* popup = EventAt<Root::TimelineEventMINIGAME>(timeline, 0);
    auto* minigame = EventAt<Root::TimelineEventMINIGAME>(timeline, 1);
    timeline->Play(false);
    Frames(3);
    EXPECT_EQ(gameplay.calls, (std::vector<std::string>{"init Quiz", "start Quiz", "init Darts"}));
    EXPECT_GT(gameplay.updates[gameplay.minigames["Quiz"]], 1);
    EXPECT_EQ(gameplay.updates.count(gameplay.minigames["Darts"]), 0u);
    EXPECT_TRUE(gameplay.starts[gameplay.minigames["Quiz"]].closable);
    EXPECT_TRUE(gameplay.starts[gameplay.minigames["Quiz"]].closeOnClick);
    EXPECT_FALSE(gameplay.starts[gameplay.minigames["Darts"]].closeOnClick);
    // The minigame's end finishes its event and takes it off the timeline's list.
    ASSERT_EQ(timeline->minigameEvents.size(), 1u);
    gameplay.EndMinigame(*gameplay.minigames["Darts"]);
    EXPECT_TRUE(minigame->Finished);
    EXPECT_TRUE(timeline->minigameEvents.empty());
    EXPECT_FALSE(popup->Finished);
}

TEST_F(GameplayEventsTest, ASkippedMinigameIsPlayedThenEndedAsSkipped) {
    ROOT_Timeline* timeline = Build({{"QTE", "0", "", "", "", "Quiz"}, {"X"}});
    auto* event = EventAt<Root::TimelineEventMINIGAME>(timeline, 0);
    event->Skip();
    EXPECT_EQ(gameplay.calls, (std::vector<std::string>{"init Quiz", "skip Quiz"}));
    EXPECT_TRUE(event->Finished);
}

// A tutorial question answered no (or left unanswered by a skip) skips the tutorial's rows.
TEST_F(GameplayEventsTest, ATutorialQuestionSkipsItsRowsUnlessTheAnswerIsYes) {
    Root::BubbleCanvas* canvas = AddBubbleCanvas();
    struct Case {
        const char* name;
        std::function<void(Root::TimelineEventTUTORIAL*)> answer;
        int firstRowAfter;
    };
    const std::vector<Case> cases = {
        {"no", [canvas](Root::TimelineEventTUTORIAL*) { canvas->TutorialNo(); }, 3},
        {"yes", [canvas](Root::TimelineEventTUTORIAL*) { canvas->TutorialYes(); }, 1},
        {"skipped", [](Root::TimelineEventTUTORIAL* t) { t->Skip(); }, 3},
    };
    ConnectMechanic();
    for (const Case& c : cases) {
        levelManager.showTutorial = false;
        ROOT_Timeline* timeline = Build({{"TUTORIAL", "0", "", "", "", "3", "tut_question"}, {"HOLD"}, {"HOLD"}, {"HOLD"}, {"HOLD"}},
                                        ROOT_Timeline::TimelineType::Gameplay);
        const size_t before = Starts().size();
        timeline->Play(false);
        Frames(2);
        auto* tutorial = EventAt<Root::TimelineEventTUTORIAL>(timeline, 0);
        ASSERT_NE(tutorial, nullptr) << c.name;
        EXPECT_TRUE(tutorial->Started) << c.name;
        EXPECT_NE(tutorial->QuestionBubble(), nullptr) << c.name;
        EXPECT_FALSE(tutorial->Finished) << c.name;
        c.answer(tutorial);
        Frames(3);
        ASSERT_GT(Starts().size(), before + 1) << c.name;
        EXPECT_EQ(Starts()[before + 1].first, c.firstRowAfter) << c.name;
        timeline->Clear();
    }
}

TEST_F(GameplayEventsTest, AQuestionThatCannotBeAskedSkipsTheTutorial) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"TUTORIAL", "0", "", "", "", "2", "q"}, {"HOLD"}, {"HOLD"}}, ROOT_Timeline::TimelineType::Gameplay);
    timeline->Play(false);
    Frames(3);
    EXPECT_TRUE(timeline->events[0]->Finished);
    ASSERT_GE(Starts().size(), 2u);
    EXPECT_EQ(Starts()[1].first, 2);
}

TEST_F(GameplayEventsTest, AHintWithTextSpeaksInABubbleUntilItEnds) {
    AddBubbleCanvas();
    world->CreateObject("input")->AddComponent<Root::InputManager>();
    world->CreateObject("Counter");
    ROOT_Timeline* timeline = Build({{"TUTORIAL_HINT", "0", "", "", "Counter", "", "hint_key"}, {"HOLD"}});
    auto* hint = EventAt<Root::TimelineEventTUTORIALHINT>(timeline, 0);
    timeline->Play(false);
    Frames(2);
    ASSERT_NE(hint->HintBubble(), nullptr);
    EXPECT_TRUE(hint->HintBubble()->IsActive);
    Root::Bubble* bubble = hint->HintBubble();
    hint->Finish();
    EXPECT_EQ(hint->HintBubble(), nullptr);
    EXPECT_TRUE(bubble->IsHiding || !bubble->IsActive);
}

TEST_F(GameplayEventsTest, TheDefaultQuestionIsAskedWhenTheRowHasNoText) {
    ROOT_Timeline* timeline = Build({{"TUTORIAL", "0", "", "", "", "1", ""}, {"TUTORIAL", "0", "", "", "", "1", "tut_q"}});
    EXPECT_EQ(EventAt<Root::TimelineEventTUTORIAL>(timeline, 0)->QuestionText(), "tutorial_if_show_question");
    EXPECT_EQ(EventAt<Root::TimelineEventTUTORIAL>(timeline, 1)->QuestionText(), "tut_q");
}

// The row's question is translated once: looked up again, the translation itself would be a
// missing key and show with the missing-text marks testers switch on.
TEST_F(GameplayEventsTest, AQuestionIsTranslatedOnceAndShowsWithoutMissingTextMarks) {
    auto* lang = world->CreateObject("Lang")->AddComponent<Root::ROOT_LangManager>();
    lang->translations = {{"tut_q", "Shall I show you around?"}, {"tutorial_if_show_question", "Show the tutorial?"}};
    Root::Reach<Root::Switches>().showMissingTranslation = true;
    Root::Reach<Root::Switches>().missingTranslationSign = "#";
    ROOT_Timeline* timeline = Build({{"TUTORIAL", "0", "", "", "", "1", "tut_q"}, {"TUTORIAL", "0", "", "", "", "1", ""}});
    EXPECT_EQ(EventAt<Root::TimelineEventTUTORIAL>(timeline, 0)->QuestionText(), "Shall I show you around?");
    EXPECT_EQ(EventAt<Root::TimelineEventTUTORIAL>(timeline, 1)->QuestionText(), "Show the tutorial?");
}

// With the UI's tutorial canvas in the scenes the question is asked there; its Yes button must
// answer that canvas's question, not the story canvas's (which holds none).
TEST_F(GameplayEventsTest, TheQuestionsButtonsAnswerOnTheCanvasThatAsked) {
    AddBubbleCanvas();
    Root::BubbleCanvas* tutorialCanvas = AddBubbleCanvas();
    tutorialCanvas->isMainCanvas = false;
    auto* ui = world->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    ui->UITutorialBubbleCanvas.Reset(&tutorialCanvas->GetGameObject());
    ConnectMechanic();
    struct Case {
        const char* button;
        bool shown;
    } const cases[] = {{"Yes", true}, {"No", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        levelManager.showTutorial = !c.shown;
        ROOT_Timeline* timeline = Build({{"TUTORIAL", "0", "", "", "", "1", "q"}, {"HOLD"}}, ROOT_Timeline::TimelineType::Gameplay);
        timeline->Play(false);
        Frames(2);
        auto* tutorial = EventAt<Root::TimelineEventTUTORIAL>(timeline, 0);
        ASSERT_NE(tutorial->QuestionBubble(), nullptr);
        EXPECT_EQ(Root::BubbleCanvas::Asking(), tutorialCanvas);
        engine::GameObject* button = world->FindByName(c.button);
        ASSERT_NE(button, nullptr);
        button->GetComponent<Root::Button>()->Press();
        Frames(2);
        EXPECT_TRUE(tutorial->Finished);
        EXPECT_EQ(levelManager.showTutorial, c.shown);
        timeline->Clear();
    }
}

TEST_F(GameplayEventsTest, InAutoplayATutorialAnswersNoByItself) {
    ConnectMechanic();
    levelManager.showTutorial = true;
    auto* debug = world->CreateObject("debug")->AddComponent<Root::ROOT_DebugManager>();
    debug->autoplay = true;
    ROOT_Timeline* timeline = Build({{"TUTORIAL", "0", "", "", "", "2", "q"}, {"HOLD"}, {"HOLD"}, {"HOLD"}},
                                    ROOT_Timeline::TimelineType::Gameplay);
    timeline->Play(false);
    Frames(3);
    EXPECT_TRUE(timeline->events[0]->Finished);
    EXPECT_FALSE(levelManager.showTutorial);
    ASSERT_GE(Starts().size(), 2u);
    EXPECT_EQ(Starts()[1].first, 2);
}

TEST_F(GameplayEventsTest, AHintBlocksInputForItsObjectOrForAnyTap) {
    auto* input = world->CreateObject("input")->AddComponent<Root::InputManager>();
    engine::GameObject* counter = world->CreateObject("Counter");
    struct Case {
        const char* arg;
        engine::GameObject* blockedFor;
    } const cases[] = {{"pointerOnly", nullptr}, {"", counter}};
    for (const Case& c : cases) {
        ROOT_Timeline* timeline = Build({{"TUTORIAL_HINT", "0", "", "", "Counter", c.arg, ""}, {"HOLD"}});
        auto* hint = EventAt<Root::TimelineEventTUTORIALHINT>(timeline, 0);
        timeline->Play(false);
        Frames(2);
        ASSERT_TRUE(hint->Started) << c.arg;
        Root::TimelineEvent* blocker = nullptr;
        engine::GameObject* object = nullptr;
        input->GetTutorialBlocker(blocker, object);
        EXPECT_EQ(blocker, hint) << c.arg;
        EXPECT_EQ(object, c.blockedFor) << c.arg;
        EXPECT_EQ(hint->HintedObject(), counter) << c.arg;
        // The tap it waits for finishes it.
        input->ForceTutorialClick();
        EXPECT_TRUE(hint->Finished) << c.arg;
        timeline->Clear();
    }
}

TEST_F(GameplayEventsTest, AHintPointsAtItsTargetTurnedByItsRotation) {
    testsupport::TempFolder templates;
    std::ofstream(templates.Path() / "hint_pointer.json") << R"({"name": "hint_pointer", "components": []})";
    engine::SceneFiles::Of(*world).SetTemplateFolder(templates.Path().string());
    world->CreateObject("input")->AddComponent<Root::InputManager>();
    engine::GameObject* counter = world->CreateObject("Counter");
    counter->GetTransform().SetPosition({3, 4, 1});
    engine::GameObject* shelf = world->CreateObject("Shelf");
    shelf->GetTransform().SetPosition({-2, 1, 0});
    world->CreateObject("hints")->AddComponent<Root::ROOT_HintManager>()->hintPointerPrefab = "hint_pointer";
    struct Case {
        const char* place;
        engine::Vec3 at;
        float rotation;
    } const cases[] = {{"Counter(rot=90)", {3, 4, -9}, 90}, {"Counter(apt=Shelf)", {-2, 1, -9}, 0}};
    for (const Case& c : cases) {
        ROOT_Timeline* timeline = Build({{"TUTORIAL_HINT", "0", "", "", c.place, "", ""}, {"HOLD"}});
        auto* hint = EventAt<Root::TimelineEventTUTORIALHINT>(timeline, 0);
        timeline->Play(false);
        Frames(2);
        engine::GameObject* pointer = hint->ArrowObject();
        ASSERT_NE(pointer, nullptr) << c.place;
        EXPECT_EQ(pointer->GetTransform().Position(), c.at) << c.place;
        EXPECT_FLOAT_EQ(pointer->GetTransform().Rotation(), c.rotation) << c.place;
        EXPECT_TRUE(pointer->ActiveSelf()) << c.place;
        hint->Finish();
        EXPECT_EQ(hint->ArrowObject(), nullptr) << c.place;
        timeline->Clear();
    }
}

}  // namespace
