// The simple action kinds: click button, pump, quick-time event, struggle and slide, each
// played through its element's click target and ended once by the base's finish.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameClickButton.h"
#include "minigames/MinigameElementSlider.h"
#include "minigames/MinigamePUMP.h"
#include "minigames/MinigameQTE.h"
#include "minigames/MinigameSTRUGGLE.h"
#include "minigames/MinigameSlide.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/SkinableButton.h"
#include "ui/SkinableSlider.h"

namespace minigame_test {
namespace {

using Root::ActionButtonEventType;

// Drives five simple minigame kinds built by hand, so each test knows the exact numbers it set. A
// fixture per kind builds the objects and stores the kind in game; Run then initialises and starts
// it, clicks or slider values play it, and Play ticks the world and the kind together. The
// outcomes list records how each run ended. The kind's fields and elements are set before Run, and
// several tests run the same instance again to check that a new start clears the old state.
constexpr float kFrame = 1.0f / 60;

class SimpleActionTest : public MinigameWorld {
protected:
    // Replaces the fixture's minigame by one of kind T on an object of that name.
    template <class T>
    T* Make(const std::string& name) {
        // The component goes on a fresh object, and game then points at it, so Run and Play act on
        // this kind from here on.
        T* kind = world->CreateObject(name)->template AddComponent<T>();
        game = kind;
        return kind;
    }

    // A launcher's run of the current kind, with the reward and both outcomes noted.
    void Run() {
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        game->Init(parameters);
        // Init can already start the kind when a level takes it in; a second OnStart would begin
        // the run twice.
        if (!game->IsActive) game->OnStart();
    }

    // Frames ticking the current kind as the level would.
    void Play(float seconds, float dt = kFrame) {
        // Half a frame is taken off the limit so that rounding in the summed time cannot add a
        // frame: 0.1 seconds is 6 frames and 0.45 is 27.
        for (float t = 0; t < seconds - dt * 0.5f; t += dt) {
            world->Step(dt);
            // Asked every frame, since a run may end partway; the world goes on stepping after
            // that.
            if (game->IsActive) game->OnUpdate(dt);
        }
    }

    // A button element under the minigame with its click target.
    Root::ClickCallback* ButtonElement(const std::string& name) {
        engine::GameObject* object = world->CreateObject(name, &game->GetGameObject(), true);
        // The click target is added first, so it is already on the object when the element
        // arrives.
        auto* click = object->AddComponent<Root::ClickCallback>();
        object->AddComponent<Root::MinigameElementButton>();
        return click;
    }

    void Tap(Root::ClickCallback* click) {
        click->Click(ActionButtonEventType::ButtonDown, {});
        click->Click(ActionButtonEventType::ButtonUp, {});
    }

    // The kind under test, set by Make or by the fixture itself. Run and Play need it set.
    Root::ROOT_Minigame* game = nullptr;
};

// --- Click button ---

TEST_F(SimpleActionTest, AClickButtonRunEndsAtTheFirstReleaseOfAnyOfItsButtons) {
    auto* kind = Make<Root::MinigameClickButton>("Bell");
    Root::ClickCallback* left = ButtonElement("Left");
    Root::ClickCallback* right = ButtonElement("Right");
    // Hidden until its start, as the registry leaves every minigame; its elements still
    // take their part from the first run on.
    kind->GetGameObject().SetActive(false);
    // Left comes round again in the third run, to show that a button already used still ends a
    // later run.
    for (Root::ClickCallback* button : {left, right, left}) {
        Run();
        button->Click(ActionButtonEventType::ButtonDown, {});
        // The press alone must not end the run; the release does.
        EXPECT_FALSE(kind->finished);
        button->Click(ActionButtonEventType::ButtonUp, {});
        EXPECT_TRUE(kind->finished);
        EXPECT_FALSE(kind->Interrupted());
    }
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(SimpleActionTest, ClosingAClickButtonRunIsAnInterruptedEnd) {
    Times(30, 20, 10, 50);
    reward->ConnectMinigame(*Make<Root::MinigameClickButton>("Bell"));
    ButtonElement("Left");
    Run();
    Press(popup->closeButton[0]);
    // Closing also sets finished, so that flag alone does not tell a win. Interrupted,
    // _minigameSuccess and the outcome do.
    EXPECT_TRUE(game->finished);
    EXPECT_TRUE(game->Interrupted());
    EXPECT_FALSE(game->_minigameSuccess);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

// --- Pump ---

class PumpTest : public SimpleActionTest {
protected:
    // The shape's scale at this point is what a full balloon must reach. Its width and height
    // differ, so a fill that mixed up the axes would show.
    void SetUp() override {
        SimpleActionTest::SetUp();
        pump = Make<Root::MinigamePUMP>("Balloon");
        shape = world->CreateObject("Fill", &pump->GetGameObject(), true);
        shape->GetTransform().SetLocalScale({2, 4, 1});
        text = world->CreateObject("Instructions", &pump->GetGameObject(), true);
        pump->fill.Reset(shape);
        pump->instructions.Reset(text);
        // Four presses make a full fill: 25, 50, 75, 100 percent.
        pump->fillPercentPerPush = 25;
        button = ButtonElement("Pump");
    }
    engine::Vec3 Scale() const { return shape->GetTransform().LocalScale(); }

    Root::MinigamePUMP* pump = nullptr;
    engine::GameObject* shape = nullptr;
    engine::GameObject* text = nullptr;
    Root::ClickCallback* button = nullptr;
};

TEST_F(PumpTest, AQuarterPerPressFillsAtTheFourthAndTheRunEndsHalfASecondLater) {
    Run();
    // Width and height start from nothing while depth keeps its 1.
    EXPECT_EQ(Scale(), (engine::Vec3{0, 0, 1}));
    EXPECT_TRUE(text->ActiveSelf());
    for (int press = 1; press <= 3; ++press) Tap(button);
    // Three presses are 75 percent: 1.5 of the width 2 and 3 of the height 4.
    EXPECT_FLOAT_EQ(Scale().x, 1.5f);
    EXPECT_FLOAT_EQ(Scale().y, 3.0f);
    // A whole second at three quarters ends nothing, so it is the fill and not time that completes
    // the run.
    Play(1);
    EXPECT_FALSE(pump->finished);
    Tap(button);
    // Completion is marked at the press itself; finished follows after the wait.
    EXPECT_TRUE(pump->_complete);
    EXPECT_FALSE(text->ActiveSelf());
    // 27 frames here and 6 more below bracket the half second: still open at 0.45, ended by 0.55.
    Play(0.45f);
    EXPECT_FALSE(pump->finished);
    Play(0.1f);
    EXPECT_TRUE(pump->finished);
    EXPECT_FALSE(pump->Interrupted());
}

TEST_F(PumpTest, TheFillStaysBetweenNothingAndItsSceneSize) {
    pump->dropPercentPerSecond = 50;
    Run();
    // Draining an empty shape must not take the scale below zero.
    Play(1);
    EXPECT_EQ(Scale(), (engine::Vec3{0, 0, 1}));
    for (int press = 0; press < 3; ++press) Tap(button);  // three quarters
    Play(1);  // half drains
    // 75 percent less 50 leaves 25: 0.5 of the width 2 and 1 of the height 4. The tolerance allows
    // for a drain summed over sixty frames.
    EXPECT_NEAR(Scale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(Scale().y, 1.0f, 1e-3f);
    Play(2);
    EXPECT_EQ(Scale(), (engine::Vec3{0, 0, 1}));
    pump->dropPercentPerSecond = 0;
    // Six presses would come to 150 percent; the scale must stop at the scene's size.
    for (int press = 0; press < 6; ++press) Tap(button);
    EXPECT_EQ(Scale(), (engine::Vec3{2, 4, 1}));
}

TEST_F(PumpTest, ARunClosedHalfFullLeavesTheNextRunItsFullSize) {
    Run();
    Tap(button);
    Tap(button);
    // Closed at 50 percent, when the shape stands at 1 by 2. If the next run took that for the
    // full size, its last press would give 1 by 2 instead of 2 by 4.
    game->OnCloseMiniGameByX();
    Run();
    for (int press = 1; press <= 3; ++press) Tap(button);
    // Three presses fall short again, so the two from the closed run were not carried over.
    EXPECT_FALSE(pump->_complete);
    Tap(button);
    EXPECT_TRUE(pump->_complete);
    EXPECT_EQ(Scale(), (engine::Vec3{2, 4, 1}));
}

// --- Quick-time event ---

class QteTest : public SimpleActionTest {
protected:
    void SetUp() override {
        SimpleActionTest::SetUp();
        engine::GameObject* object = world->CreateObject("Wrestle");
        engine::GameObject* barObject = world->CreateObject("Bar", object, true);
        bar = barObject->AddComponent<Root::SkinableSlider>();
        for (int i = 0; i < 3; ++i) {
            auto* b = world->CreateObject("Answer" + std::to_string(i), object, true)->AddComponent<Root::SkinableButton>();
            answers.push_back(b);
        }
        // The kind is added last, after its bar and buttons exist, and game is set by hand because
        // Make is not used.
        qte = object->AddComponent<Root::MinigameQTE>();
        game = qte;
        qte->progressBar.Reset(bar);
        for (Root::SkinableButton* b : answers) qte->buttons.emplace_back(b);
        // Each digit is an index into the buttons, in the order they become right: 1, then 0, then
        // 2.
        qte->sequences = {"102"};
        Frames(1);
    }
    bool Shown(int i) const { return answers[static_cast<size_t>(i)]->GetGameObject().ActiveSelf(); }
    // The right button is told from the others by its green skin alone.
    bool Right(int i) const { return answers[static_cast<size_t>(i)]->skinType == Root::ButtonSkinType::buttonGreen; }
    // Raises the click directly, so a test can also answer with a wrong button.
    void Answer(int i) { answers[static_cast<size_t>(i)]->onClick.Raise(); }

    Root::MinigameQTE* qte = nullptr;
    Root::SkinableSlider* bar = nullptr;
    std::vector<Root::SkinableButton*> answers;
};

TEST_F(QteTest, ItPlaysWithoutThePopup) {
    // Run passes a reward, yet the popup must stay shut because of this flag.
    EXPECT_TRUE(qte->minigameWithoutPopup);
    Run();
    EXPECT_FALSE(popup->IsOpen());
    // The bar starts at its floor of 0.2, not at zero; the remaining 0.8 is what the sequence
    // divides.
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
}

TEST_F(QteTest, TheSequence102MakesButton1RightThen0Then2AsTheBarRises) {
    Run();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(i)) << i;
    // One segment is 0.8 / 3 wide; a right press climbs 0.7 of it.
    EXPECT_NEAR(qte->increment, 0.8f * 0.7f / 3, 1e-6f);
    struct Step {
        int press;
        int right;  // the button right after the press
    } steps[] = {{0, 1}, {2, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 2}, {0, 2}, {2, 2}};
    // Segments end near 0.467, 0.733 and 1. Right presses take the bar from 0.2 to 0.387, 0.573,
    // 0.76 and 0.947, so button 1 is right for two presses, 0 for the next two, and 2 after that.
    // The wrong presses in between change neither the bar nor the right button.
    for (const Step& s : steps) {
        const float before = bar->Value();
        // Read before the answer, because a right press can carry the bar into the next segment
        // and move the green skin.
        const bool wasRight = Right(s.press);
        Answer(s.press);
        if (wasRight) EXPECT_NEAR(bar->Value(), before + qte->increment, 1e-6f);
        else EXPECT_FLOAT_EQ(bar->Value(), before);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Right(i), i == s.right) << "press " << s.press << " button " << i;
    }
}

TEST_F(QteTest, ButtonsWhoseDigitIsNotInTheSequenceHide) {
    // Digits 2 and 0 leave button 1 without a part; the first digit, 2, is right at the start.
    qte->sequences = {"20"};
    Run();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(Right(2));
}

TEST_F(QteTest, UnansweredTheBarFallsToItsFloorAndStaysThere) {
    qte->secondsToCompleteFall = 2;
    Run();
    qte->PressRightButton();
    qte->PressRightButton();
    // Two right presses reach about 0.573, past the first segment, so button 0 has become the
    // right one.
    EXPECT_GT(bar->Value(), 0.5f);
    Frames(120);
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
    // Lying on the floor is no loss; the run stays open.
    EXPECT_FALSE(qte->finished);
    // Once the right button has moved on it never moves back as the bar falls.
    EXPECT_FALSE(Right(1));
}

TEST_F(QteTest, AFullBarIsASuccessHalfASecondLaterAndTheNextRunPlaysTheNextSequence) {
    qte->sequences = {"102", "0"};
    Run();
    int presses = 0;
    // No frame passes inside the loop, so the bar does not fall. From 0.2 five presses of about
    // 0.187 fill it, well below the limit of 100.
    while (!qte->complete && presses < 100) {
        for (int i = 0; i < 3; ++i)
            if (Shown(i) && Right(i)) {
                Answer(i);
                // One answer a pass: without the break, a press that moves the green skin to a
                // later button would be followed by another at once.
                break;
            }
        ++presses;
    }
    EXPECT_TRUE(qte->complete);
    EXPECT_FALSE(qte->finished);
    // Enough frames for the half second between a full bar and the finish.
    Frames(35);
    EXPECT_TRUE(qte->finished);
    EXPECT_FALSE(qte->Interrupted());
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});

    Run();
    EXPECT_EQ(qte->currentSequence, "0");
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    // Past the end the last sequence plays again.
    qte->OnMinigameFinish(true);
    // Only two sequences exist, so index 5 is well past the end and must settle on the last one.
    qte->currentSequenceIx = 5;
    Run();
    EXPECT_EQ(qte->currentSequence, "0");
}

TEST_F(QteTest, AnEmptySequenceIsReportedAndTheLevelGetsItsTickBack) {
    StartLevel();
    qte->sequences = {""};
    engine::LogCapture capture;
    // Run is not used here: it would call OnStart again if it found the kind inactive after Init.
    Root::MinigameParameters parameters;
    parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
    qte->Init(parameters);  // nested into the level, which starts it
    EXPECT_TRUE(capture.Contains("the sequence is empty", engine::LogLevel::Error));
    EXPECT_TRUE(qte->finished);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i));
    // The failed minigame must hand control back; otherwise the level's own gameplay would stay
    // stopped.
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

// --- Struggle ---

class StruggleTest : public SimpleActionTest {
protected:
    // With targetDistance 10, each unit pulled adds a tenth of the bar. A drag may reach 4 units
    // from where it began before it is cut off.
    void SetUp() override {
        SimpleActionTest::SetUp();
        struggle = Make<Root::MinigameSTRUGGLE>("Rope");
        struggle->targetDistance = 10;
        struggle->dragRange = 4;
        engine::GameObject* holder = world->CreateObject("Holder", &struggle->GetGameObject(), true);
        handle = world->CreateObject("Handle", holder, true);
        click = handle->AddComponent<Root::ClickCallback>();
        circle = handle->AddComponent<engine::CircleCollider2D>();
        circle->radius = 0.5f;
        engine::GameObject* sliderObject = world->CreateObject("Slider", holder, true);
        bar = sliderObject->AddComponent<engine::Slider>();
        auto* element = sliderObject->AddComponent<Root::MinigameElementSlider>();
        element->handle.Reset(handle);
    }
    void Down(float x) { click->Click(ActionButtonEventType::ButtonDown, {x, 0, 0}); }
    void Hold(float x) { click->Click(ActionButtonEventType::ButtonHold, {x, 0, 0}); }
    void Up(float x) { click->Click(ActionButtonEventType::ButtonUp, {x, 0, 0}); }

    Root::MinigameSTRUGGLE* struggle = nullptr;
    engine::GameObject* handle = nullptr;
    Root::ClickCallback* click = nullptr;
    engine::CircleCollider2D* circle = nullptr;
    engine::Slider* bar = nullptr;
};

TEST_F(StruggleTest, APullMovesTheBarForwardOnlyAndATooLongPullEndsTheDrag) {
    Run();
    Down(1);
    // While a drag is on, the handle's circle grows from 0.5 to 10; the end of the drag gives it
    // its own radius back.
    EXPECT_FLOAT_EQ(circle->radius, 10);
    Hold(3);
    // From 1 to 3 is 2 units of 10, so 0.2. Distance counts from the press, not from zero.
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
    Hold(-5);  // against the slider's direction: no lower than where the drag began
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    Hold(4.5f);
    // Again measured from the press at 1: 3.5 units, not added to the earlier 0.2.
    EXPECT_FLOAT_EQ(bar->Value(), 0.35f);
    Hold(6);  // 5 past the start: longer than the range
    // The hold that goes out of range adds nothing itself; the bar keeps its last value.
    EXPECT_FLOAT_EQ(bar->Value(), 0.35f);
    EXPECT_FLOAT_EQ(circle->radius, 0.5f);
    Hold(3);  // the drag is over until the next press
    EXPECT_FLOAT_EQ(bar->Value(), 0.35f);
    Down(0);
    Hold(3);
    // A new drag builds on the bar as it stands: 0.35 plus 3 tenths.
    EXPECT_FLOAT_EQ(bar->Value(), 0.65f);
    Up(3);
    EXPECT_FLOAT_EQ(circle->radius, 0.5f);
}

TEST_F(StruggleTest, ARightToLeftSliderFillsByPullingLeft) {
    bar->direction = engine::SliderDirection::RightToLeft;
    Run();
    Down(0);
    Hold(2);
    // Pulling right now runs against the slider, so the bar stays at the value the drag began
    // with.
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    Hold(-3);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
}

TEST_F(StruggleTest, TheDropFollowsTimeNotTheFrameRate) {
    struggle->dropPerSecond = 0.1f;
    struggle->dropTimeInterval = 0.25f;
    // The same seconds at 30 and at 120 frames a second must leave the same bar.
    for (float dt : {1.0f / 30, 1.0f / 120}) {
        Run();
        Down(0);
        Hold(3.5f);
        Up(3.5f);
        EXPECT_FLOAT_EQ(bar->Value(), 0.35f);
        Play(2.1f, dt);  // eight intervals, the first update after the hold held back
        // Each interval takes 0.1 times 0.25, or 0.025. Eight of them are 0.2, which brings 0.35
        // down to 0.15.
        EXPECT_NEAR(bar->Value(), 0.15f, 1e-4f) << dt;
        Play(30, dt);
        // Below one second's drop the bar stops falling.
        EXPECT_GT(bar->Value(), 0.0f);
        EXPECT_LT(bar->Value(), 0.1f);
        // Ends this run so that the next frame rate starts from a new one.
        game->OnMinigameFinish(true);
    }
}

TEST_F(StruggleTest, AHoldKeepsTheBarFromDroppingOnTheNextUpdate) {
    struggle->dropPerSecond = 0.1f;
    struggle->dropTimeInterval = 0.25f;
    Run();
    Down(0);
    // Each update comes right after a hold, so none may drop the bar, though the second played
    // holds four drop intervals.
    for (int frame = 0; frame < 60; ++frame) {
        Hold(3);
        Play(kFrame);
    }
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
}

TEST_F(StruggleTest, AFullBarEndsTheRunAndTheNextRunStartsEmpty) {
    // Widened so that the pull of 12 is not cut off as too long.
    struggle->dragRange = 20;
    for (int run = 0; run < 2; ++run) {
        Run();
        EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
        Down(0);
        Hold(12);
        // 12 of 10 would be 1.2; the bar stops at 1.
        EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
        EXPECT_TRUE(struggle->complete);
        Play(0.45f);
        EXPECT_FALSE(struggle->finished) << run;
        Play(0.1f);
        EXPECT_TRUE(struggle->finished) << run;
        EXPECT_FALSE(struggle->Interrupted());
        // The release comes after the run has ended, and the second pass must still start empty
        // and be playable.
        Up(12);
    }
}

// --- Slide ---

class SlideTest : public SimpleActionTest {
protected:
    // The handle needs no click target here, as the tests set the bar's value directly. The
    // popup's canvas is kept to watch it being hidden.
    void SetUp() override {
        SimpleActionTest::SetUp();
        slide = Make<Root::MinigameSlide>("Zip");
        slide->requiredSlides = 3;
        engine::GameObject* holder = world->CreateObject("Holder", &slide->GetGameObject(), true);
        engine::GameObject* sliderObject = world->CreateObject("Slider", holder, true);
        bar = sliderObject->AddComponent<engine::Slider>();
        auto* element = sliderObject->AddComponent<Root::MinigameElementSlider>();
        element->handle.Reset(world->CreateObject("Handle", holder, true));
        counter = world->CreateObject("Counter", &slide->GetGameObject(), true)->AddComponent<engine::Text>();
        slide->_counterDisplay.Reset(counter);
        canvas = popup->GetGameObject().GetComponent<engine::Canvas>();
    }
    Root::MinigameSlide* slide = nullptr;
    engine::Slider* bar = nullptr;
    engine::Text* counter = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(SlideTest, ThreeSlidesCountDownMaxMinMaxAndTheMinimumFirstCountsNothing) {
    Run();
    // The counter stays blank until the first slide counts.
    EXPECT_EQ(std::string(counter->text), "");
    bar->SetValue(0.5f);
    bar->SetValue(0);
    // Half way and the minimum leave the count alone, because the maximum has to be reached first.
    EXPECT_EQ(slide->requiredSlides, 3);
    struct Step {
        float value;
        const char* shown;
    } steps[] = {{1, "x 2"}, {0.5f, "x 2"}, {1, "x 2"}, {0, "x 1"}, {0, "x 1"}, {1, "x 0"}};
    // The ends must alternate, maximum first. Coming back to the maximum from half way, or setting
    // the minimum twice, counts nothing, so only three of the six steps lower the count.
    for (const Step& s : steps) {
        bar->SetValue(s.value);
        EXPECT_EQ(std::string(counter->text), s.shown) << s.value;
    }
    // The third end finishes the run at once, with no wait in between.
    EXPECT_TRUE(slide->finished);
    EXPECT_FALSE(slide->Interrupted());
}

TEST_F(SlideTest, ItHidesThePopupCanvasAndTheDimWhileItRunsAndGivesThemBack) {
    Run();
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(storyDim->ActiveSelf());
    bar->SetValue(1);
    bar->SetValue(0);
    bar->SetValue(1);
    ASSERT_TRUE(slide->finished);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(storyDim->ActiveSelf());  // the closed popup takes its dim away
    // The next minigame's popup shows as usual.
    Launch();
    // The canvas belongs to the popup and outlives the run; left switched off, it would keep the
    // next minigame's popup from showing.
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_TRUE(storyDim->ActiveSelf());
}

TEST_F(SlideTest, ASecondRunAsksForTheScenesSlidesAgain) {
    for (int run = 0; run < 2; ++run) {
        Run();
        // The first run leaves the bar at its maximum, so a new start has to bring it back to
        // zero.
        EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
        bar->SetValue(1);
        bar->SetValue(0);
        // Two ends must not be enough in either run, nor may the count go on from the first run's
        // zero.
        EXPECT_FALSE(slide->finished) << run;
        bar->SetValue(1);
        EXPECT_TRUE(slide->finished) << run;
        EXPECT_EQ(std::string(counter->text), "x 0");
    }
}

}  // namespace
}  // namespace minigame_test
