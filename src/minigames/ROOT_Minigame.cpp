/*
 * Carries one minigame run from set-up to result. Init collects the elements, reward, popup and
 * result callbacks; OnStart shows the object and opens the popup; OnUpdate lowers the star timer;
 * OnMinigameFinish closes the run and reports it. Init has to come first, since the later steps
 * read what it stored. The timer, close button, skip and delayed endings all meet in
 * OnMinigameFinish, where the finished flag lets one through per start. The popup is shared, so a
 * run subscribes to its buttons in Init and lets go of them at the end. A nested run returns
 * control to its owner through OnFinish.
 */
#include "minigames/ROOT_Minigame.h"

#include <array>

#include "content/IPlayerProgress.h"
#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "minigames/MinigameElement.h"
#include "minigames/MinigamePopup.h"
#include "minigames/ROOT_MinigameReward.h"
#include "screens/ROOT_IngameMenu.h"
#include "ui/InputManager.h"

namespace Root {

namespace {

// The connection is tested first because the model is then used without a null check. Callers take
// null to mean that there is no level to hand the run to.
Mechanics::ILevelManager* CurrentLevelManager() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    return Mechanics::MechanicsConnector::CurrentMechanicsModel()->LevelManager.Get();
}

void ShowObject(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

void ShowButton(const engine::Weak<engine::Button>& button, bool show) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(show);
}

// Every object from this one up to (not including) the top is switched on.
bool ActiveBelow(const engine::GameObject& object, const engine::GameObject& top) {
    // The object's own switch is tested as well as those of its parents, so an element that is on
    // but sits under a switched-off panel is left out. For top itself the loop ends at once with
    // true, which keeps elements placed on the hidden minigame object.
    for (const engine::GameObject* o = &object; o && o != &top; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

void ShowSkipButton(bool show) {
    if (ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>()) ShowButton(menu->skipButton, show);
}

// The bar falls over span in seconds; no step when the seconds leave no time to fall in.
bool SliceFor(float span, int seconds, float& slice) {
    // A span of 0.25 over 10 seconds gives a slice of 0.025 per second. Zero or negative seconds
    // return false with slice untouched, which also avoids a division by zero.
    if (seconds <= 0) return false;
    slice = span / static_cast<float>(seconds);
    return true;
}

}  // namespace

// --- Properties ----------------------------------------------------------------------------

engine::Camera* ROOT_Minigame::UsedCamera() const { return usedCamera_.Get(); }

// A difficulty set for this play wins over the player's own, and Medium stands in when no progress
// can be reached. Clear drops the per-play value.
Difficulty ROOT_Minigame::CurrentDifficulty() const {
    if (difficultyOfPlay_) return *difficultyOfPlay_;
    const IPlayerProgress* progress = Reach<IPlayerProgress>();
    return progress ? progress->PlayerDifficulty() : Difficulty::Medium;
}

MinigamePopup* ROOT_Minigame::GetMinigamePopup() const { return popup_.Get(); }

ROOT_MinigameReward* ROOT_Minigame::Reward() const { return reward_.Get(); }

void ROOT_Minigame::KeepRunReward(ROOT_MinigameReward* reward) { reward_.Reset(reward); }

// Cuts a qualified type name after its last "::", so "Root::MinigameGears" gives "MinigameGears";
// the 2 skips both colons. A name without colons is returned whole.
std::string ROOT_Minigame::Name() const {
    std::string name = TypeName();
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The side objective's type sits above the minigames; gameplay cores, which set one, answer.
bool ROOT_Minigame::IsObjectiveSuccess() const { return false; }

// --- A run ---------------------------------------------------------------------------------

void ROOT_Minigame::Init(const MinigameParameters& parameters) {
    // Without a shared popup the camera is null too, and DressPopup then leaves out the camera
    // move.
    MinigamePopup* shared = MinigamePopup::Shared();
    usedCamera_.Reset(shared ? shared->GetMinigamePopupCamera() : nullptr);

    timelineEvent.Reset(parameters.te);
    reward_.Reset(parameters.minigameReward);
    // Init runs again for each launch, so without this clear the elements of the last run would be
    // listed twice.
    minigameElements.clear();
    // The minigame's own object is still hidden here (it shows at the start): the elements
    // are those switched on beneath it, not only those in an active hierarchy.
    for (MinigameElement* element : GetGameObject().GetComponentsInChildren<MinigameElement>(true))
        if (element->Enabled() && ActiveBelow(element->GetGameObject(), GetGameObject())) minigameElements.emplace_back(element);
    _OnFinishFailAction = parameters.OnMinigameFinishFail;
    _OnFinishSuccessAction = parameters.OnMinigameFinishSuccess;
    IsClosable = parameters.closable;

    InputView::Init();
    _interrupted = false;
    _minigameSuccess = false;

    // A second Init with no finish in between would otherwise leave two subscriptions and play the
    // click sound twice.
    if (clickSoundSubscription_) onClickEvent.Remove(clickSoundSubscription_);
    clickSoundSubscription_ = {};
    if (onClickAudioClip) {
        // The handler holds a weak reference, so a click that comes after the minigame is gone
        // finds null and does nothing.
        engine::Weak<ROOT_Minigame> self(this);
        clickSoundSubscription_ = onClickEvent.Add(this, [self](engine::GameObject* clicked) {
            if (ROOT_Minigame* m = self.Get()) m->PlayClickSound(clicked);
        });
    }

    for (const engine::Weak<MinigameElement>& element : minigameElements)
        if (MinigameElement* e = element.Get()) e->Init();

    ROOT_MinigameReward* reward = Reward();
    // Decided afresh for every run: a script run after a launcher run of the same object
    // has no star timer.
    basedOnTimeMinigame = false;
    if (!minigameWithoutPopup) {
        popup_.Reset(shared);
        minigameSlider.Reset(shared ? shared->progressSlider.Get() : nullptr);
        basedOnTimeMinigame = reward && reward->BasedOnTime() && parameters.te == nullptr;
        if (MinigamePopup* popup = GetMinigamePopup()) popup->SetInitialStarsIcons();
        DressPopup();
        if (MinigamePopup* popup = GetMinigamePopup()) {
            ConnectPopupButtons();
            // Index 0 to 2 stands for star 1 to 3. progresIndex starts at 2 because the falling
            // bar reaches the third star's mark first.
            starProgress = {popup->star1Progress, popup->star2Progress, popup->star3Progress};
            progresIndex = 2;
            if (engine::Slider* slider = minigameSlider.Get()) {
                slider->SetValue(1);
                // Read back from the slider, so that the first stretch of the timer is measured
                // from the value the bar really holds.
                initVal = slider->Value();
            }
            sliderStop = false;
        }
    }

    if (reward) reward->Init();
    text = parameters.txt;
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
    // Kept last, so the elements, popup and reward are in place before the level manager hears of
    // this run.
    if (Mechanics::ILevelManager* levelManager = CurrentLevelManager()) levelManager->NestGameplay(this);
}

void ROOT_Minigame::OnStart() {
    // Cleared here and not in Init: on a relaunch, a finish that arrives between Init and OnStart
    // is still ignored as part of the old run.
    finished = false;
    IsActive = true;
    // A run starts with all three stars and the timer takes them away.
    starsReached = 3;
    GetGameObject().SetActive(true);

    notPlayed_ = false;
    if (!minigameWithoutPopup) {
        if (MinigamePopup* popup = GetMinigamePopup()) {
            OpenPopup(*popup);
        } else {
            ROOT_DebugManager::PromptError("Could not find chosen popup for minigame: " + GetGameObject().Name());
            notPlayed_ = true;
        }
    }

    ShowSkipButton(false);
    // A level's own gameplay starting is no minigame start: the in-game menu would lift its
    // button above the level for a run whose end never comes (the level ends instead).
    if (!IsLevelGameplay()) {
        if (ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>()) menu->OnMinigameStart(this);
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnMinigameStart(this);
    }
    // Ended only after its start is told, so listeners hear the start before the finish.
    if (notPlayed_) {
        // Never shown, so it holds no stars to score.
        starsReached = 0;
        OnMinigameFinish(false);
    }
}

// Centres the popup camera on the minigame in x and y and keeps the camera's own z: a camera at
// (0, 0, -10) and a minigame at (5, 2, 0) give (5, 2, -10). Both Init and ReopenPopup come through
// here, so anything that must be right after a reopening belongs here. With no reward, the stars
// and the special currency are hidden.
void ROOT_Minigame::DressPopup() {
    if (engine::Camera* camera = UsedCamera()) {
        engine::Transform& cameraTransform = camera->GetTransform();
        const engine::Vec3 at = GetTransform().Position();
        cameraTransform.SetPosition({at.x, at.y, cameraTransform.Position().z});
    }
    MinigamePopup* popup = GetMinigamePopup();
    if (!popup) return;
    ROOT_MinigameReward* reward = Reward();
    ToggleFrame(true);
    ToggleCloseButton(IsClosable);
    ToggleScoreSceneObject(basedOnTimeMinigame);
    popup->ToggleStars(reward && reward->ToggleStars());
    popup->ToggleSpecialCurrency(reward && reward->ToggleSpecialCurrency());
}

// Works just for a started, unfinished run that uses a popup. The shared popup may have been
// dressed for another run meanwhile, so its look is set again before it opens. The button handlers
// need no renewal, as this run keeps its subscriptions until it finishes.
void ROOT_Minigame::ReopenPopup() {
    if (minigameWithoutPopup || finished || !IsActive) return;
    MinigamePopup* popup = GetMinigamePopup();
    if (!popup) return;
    DressPopup();
    OpenPopup(*popup);
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void ROOT_Minigame::OpenPopup(MinigamePopup& popup) {
    // The popup's own close (its close button) reaches the run as a release of no button.
    engine::Weak<ROOT_Minigame> self(this);
    popup.Open(
        [self] {
            if (ROOT_Minigame* m = self.Get()) m->OnButtonUp(nullptr);
        },
        this);
}

// If the close above ends a run that has a star timer, OnMinigameFinish sets sliderStop, so the
// bar does not move again in the same frame.
void ROOT_Minigame::OnUpdate(float /*deltaTime*/) {
    if (closeOnClick && PrimaryPointerReleased()) OnCloseMiniGameByX();
    ROOT_MinigameReward* reward = Reward();
    if (reward && reward->BasedOnTime() && basedOnTimeMinigame && !sliderStop) DecreaseSlider();
}

// Ends the run and settles its result. With a time-based reward that is also currency-based, 2
// stars at 100 points per star give a score of 200, and a score above zero makes a success unless
// the run was interrupted or never shown. Other rewards leave score and _minigameSuccess as the
// run set them. The order matters: the popup closes first, then Finish tells a nesting owner, then
// the result callback runs, and the event hub and the in-game menu hear last.
void ROOT_Minigame::OnMinigameFinish(bool interrupted) {
    if (finished) return;
    // Marked at once: what the end runs below may end the run again.
    finished = true;
    if (clickSoundSubscription_) onClickEvent.Remove(clickSoundSubscription_);
    clickSoundSubscription_ = {};
    if (interrupted) _interrupted = true;
    GetGameObject().SetActive(false);

    if (TimelineEvent* event = timelineEvent.Get()) {
        event->Finish();
        ShowSkipButton(true);
    }
    for (const engine::Weak<MinigameElement>& element : minigameElements)
        if (MinigameElement* e = element.Get()) e->OnClose();

    if (!minigameWithoutPopup) {
        // The popup's usual close callback would come back into this run as a button release, so
        // it is closed without one.
        if (MinigamePopup* popup = GetMinigamePopup()) popup->CloseWithoutCallback();
        ROOT_MinigameReward* reward = Reward();
        // Asks the reward, not basedOnTimeMinigame. A run started by a timeline event has no
        // falling bar, yet its stars are still turned into a score here.
        if (reward && reward->BasedOnTime()) {
            sliderStop = true;
            if (reward->IsCurrencyBased()) score = starsReached * static_cast<int>(_scorePerStar);
            // A run that could not be shown earns nothing, whatever stars it started with.
            if (score > 0 && !_interrupted && !notPlayed_) _minigameSuccess = true;
        }
        ToggleCloseButton(false);
        TogglePlayPad(false);
        TogglePads(false);
        ToggleRotationPads(false);
        ToggleScoreSceneObject(false);
        ToggleRestartPad(false);
        ToggleFrame(false);
    }
    // The popup outlives the run, and its buttons must no longer reach a minigame that has ended.
    DisconnectPopupButtons();

    // Comes before the result callbacks, so they see IsActive already false and a nesting owner
    // already told.
    Finish(std::string(), interrupted);

    // At most one of the two callbacks runs. A success without a success callback calls nothing
    // and does not fall through to the failure one.
    if (_minigameSuccess) {
        if (_OnFinishSuccessAction) _OnFinishSuccessAction();
    } else if (_OnFinishFailAction) {
        _OnFinishFailAction();
    }

    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnMinigameFinish(this);
    // The in-game menu gives the level its HUD back after a minigame; a level's own gameplay
    // ending is the level ending, whose HUD stays hidden under the summary.
    if (!IsLevelGameplay())
        if (ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>()) menu->OnMinigameFinish();
    ReturnToPreviousView();
}

// Passes true, which marks the run as interrupted, so the stars still held are not turned into a
// success.
void ROOT_Minigame::OnCloseMiniGameByX() { OnMinigameFinish(true); }

void ROOT_Minigame::ToggleScoreSceneObject(bool show) {
    if (MinigamePopup* popup = GetMinigamePopup())
        for (const engine::Weak<engine::GameObject>& object : popup->starsObjects) ShowObject(object.Get(), show);
}

// Waits a frame first, so the code that started the routine can complete before the run is torn
// down.
engine::Routine ROOT_Minigame::AutoPlayToFinish() {
    co_await engine::NextFrame{};
    OnMinigameFinish(false);
}

void ROOT_Minigame::OnMinigameRestart() {
    onRestart.Raise();
    if (engine::Slider* slider = minigameSlider.Get()) slider->SetValue(1);
    _minigameSuccess = false;
}

// Finishes as not interrupted, so stars still held count as usual. The skip button is switched on
// again here because OnMinigameFinish does so just for runs with a timeline event.
void ROOT_Minigame::OnMinigameSkip() {
    onSkip.Raise();
    OnMinigameFinish(false);
    ShowSkipButton(true);
}

// The hook for the nested run's end is called first, and then the level manager is pointed back at
// this gameplay.
void ROOT_Minigame::HandleNestedGameplayFinish() {
    OnFinishNestedGameplay();
    if (Mechanics::ILevelManager* levelManager = CurrentLevelManager()) levelManager->SetCurrentGameplay(this);
}

void ROOT_Minigame::Finish(const std::string& /*levelName*/, bool interrupted) {
    IsActive = false;
    // A run broken off from outside (leaving the level) never counts as a success either.
    if (interrupted) _interrupted = true;
    // Taken out first: a stale nesting must not hear a later run that is not nested.
    if (std::function<void()> onFinish = std::move(OnFinish)) {
        // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing
        // this before the call also lets onFinish set a new OnFinish without having it wiped
        // afterwards.
        OnFinish = nullptr;
        onFinish();
    }
}

// Resets the values of a play, including its own difficulty, and lets go of the nested gameplay
// without finishing it. The popup, reward and callbacks stay until the next Init replaces them.
void ROOT_Minigame::Clear() {
    score = 0;
    starsReached = 0;
    _interrupted = false;
    paused_ = false;
    difficultyOfPlay_.reset();
    nestedGameplay.Reset(nullptr);
}

// The bar is stopped before the wait; otherwise it could run out and end the run during the delay.
// If the player closes the minigame while this waits, the finished flag turns the late call into
// nothing.
engine::Routine ROOT_Minigame::OnMinigameFinishWithDelay() {
    StopSlider();
    onSuccess.Raise();
    co_await engine::WaitSeconds{finishDelay};
    OnMinigameFinish(false);
}

// --- Nesting -------------------------------------------------------------------------------

void ROOT_Minigame::NestGameplay(ROOT_Minigame* gameplay) {
    // Nesting a gameplay in itself would make its own finish report back to itself.
    if (!gameplay || gameplay == this) return;
    nestedGameplay.Reset(gameplay);
    engine::Weak<ROOT_Minigame> self(this);
    // Set before OnStart, because a run that cannot be shown finishes inside its start and must
    // already know its owner. The weak reference covers an owner that is destroyed first.
    gameplay->OnFinish = [self] {
        if (ROOT_Minigame* owner = self.Get()) owner->HandleNestedGameplayFinish();
    };
    gameplay->OnStart();
    // A run that ended in its start has handed the tick back already.
    if (!gameplay->IsActive) return;
    if (Mechanics::ILevelManager* levelManager = CurrentLevelManager()) levelManager->SetCurrentGameplay(gameplay);
}

// --- Thresholds ----------------------------------------------------------------------------

void ROOT_Minigame::SetMinigameTimeTresholds(int st1Treshold, int st2Treshold, int st3Treshold) {
    // The three values are seconds counted from the start of the run, not lengths of stretches,
    // and DecreaseSlider subtracts neighbours. They should therefore grow from star 3 to star 1,
    // for example 10, 30 and 60.
    star1Thresholds = st1Treshold;
    star2Thresholds = st2Treshold;
    star3Thresholds = st3Treshold;
}

// The index counts from 0, so 0 is star 1; any other index outside 0 to 2 gives 0.
int ROOT_Minigame::GetThresholdByIndex(int index) const {
    switch (index) {
        case 0: return star1Thresholds;
        case 1: return star2Thresholds;
        case 2: return star3Thresholds;
        default: return 0;
    }
}

// --- Star timer ----------------------------------------------------------------------------

void ROOT_Minigame::DecreaseSlider() {
    // Lowers the bar by one frame at a speed chosen for the stretch it is in. With times 10, 30
    // and 60 for stars 3, 2 and 1, the bar takes 10 seconds to the third star's mark, 20 more to
    // the second's and 30 more to empty, 60 in all. Equal neighbouring times leave a stretch of
    // zero seconds, and the bar then stands still.
    engine::Slider* slider = minigameSlider.Get();
    if (!slider || starProgress.size() < 3) return;
    const float m1 = starProgress[0], m2 = starProgress[1], m3 = starProgress[2];
    const int t1 = star1Thresholds, t2 = star2Thresholds, t3 = star3Thresholds;
    // Times that leave a stretch of the bar no seconds to fall in make no timer: the bar stays.
    if (slider->Value() > m3 && starsReached == 3 && !SliceFor(initVal - m3, t3, timeSlice)) return;
    if (slider->Value() > m2 && starsReached == 2 && !SliceFor(m3 - m2, t2 - t3, timeSlice)) return;
    // The last stretch runs from the second mark down to zero, not to the first mark, so the bar
    // is empty at the star 1 time. Below the first mark no case fits and the last slice stays in
    // use.
    if (slider->Value() > m1 && starsReached == 1 && !SliceFor(m2, t1 - t2, timeSlice)) return;

    // The slice is per second: 0.025 with a frame of 0.02 seconds lowers the bar by 0.0005.
    const float value = slider->Value() - timeSlice * TimerFrameTime();
    slider->SetValue(value);
    if (value <= 0) OnMinigameFinish(false);
    CheckSliderValueForStar(value);
    // Every mark passed in this step costs its star, however long the frame was.
    for (const float mark : {m3, m2, m1}) {
        // A mark counts in the step that crosses it. With a mark at 0.75, going from 0.751 to
        // 0.749 costs a star, and the next step starts below the mark and costs none.
        if (previousSliderValue >= mark && value < mark && starsReached > 0) {
            --starsReached;
            ROOT_DebugManager::Log("<color=yellow>STAR LOST</color>");
        }
    }
    previousSliderValue = value;
}

// Moves the icons alone; starsReached is counted in DecreaseSlider. The range check also covers
// starProgress while it is still empty, before an Init with a popup has filled it.
void ROOT_Minigame::CheckSliderValueForStar(float value) {
    if (progresIndex < 0 || progresIndex >= static_cast<int>(starProgress.size())) return;
    if (value > starProgress[static_cast<size_t>(progresIndex)]) return;
    DisplayStar(progresIndex, false);
    if (progresIndex > 0) --progresIndex;
}

// Picks the popup's icon and animator for the star, then lets the reward put its own in their
// place. The reward is asked even when there is no popup and is then given null. Star numbers
// outside 0 to 2 do nothing.
void ROOT_Minigame::DisplayStar(int starNumber, bool show) {
    MinigamePopup* popup = GetMinigamePopup();
    engine::Image* image = nullptr;
    engine::Animator* animator = nullptr;
    if (popup) {
        const std::array<engine::Weak<engine::Image>*, 3> images{&popup->star1Image, &popup->star2Image, &popup->star3Image};
        const std::array<engine::Weak<engine::Animator>*, 3> animators{&popup->star1Animator, &popup->star2Animator,
                                                                       &popup->star3Animator};
        if (starNumber < 0 || starNumber > 2) return;
        image = images[static_cast<size_t>(starNumber)]->Get();
        animator = animators[static_cast<size_t>(starNumber)]->Get();
    }
    if (ROOT_MinigameReward* reward = Reward()) {
        engine::Image* swapImage = image;
        // Starts as null, not as the popup's animator: a reward that swaps the image alone gets no
        // animation, instead of one played on the icon it replaced.
        engine::Animator* swapAnimator = nullptr;
        bool swapped = false;
        switch (starNumber) {
            case 0: swapped = reward->PrepareStar1(popup, swapImage, swapAnimator); break;
            case 1: swapped = reward->PrepareStar2(popup, swapImage, swapAnimator); break;
            case 2: swapped = reward->PrepareStar3(popup, swapImage, swapAnimator); break;
            default: return;
        }
        if (swapped) {
            image = swapImage;
            animator = swapAnimator;
        }
    }
    if (!image) return;
    if (animator)
        animator->SetTrigger(show ? MinigamePopup::MINIGAME_ANIMATION_UNLOCK_STATE_TRIGGER
                                  : MinigamePopup::MINIGAME_ANIMATION_LOCK_STATE_TRIGGER);
}

void ROOT_Minigame::RefreshStars() {
    for (int star = 0; star < 3; ++star) DisplayStar(star, true);
}

float ROOT_Minigame::TimerFrameTime() const { return GetWorld().GetTime().DeltaTime(); }

// True in the frame where the left mouse button is let go or a touch ends. Only the Ended phase
// counts, so a touch in any other phase does not close the minigame.
bool ROOT_Minigame::PrimaryPointerReleased() const {
    const engine::Input& input = engine::Input::Of(GetWorld());
    if (input.GetMouseButtonUp(0)) return true;
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase == engine::Touch::Phase::Ended) return true;
    return false;
}

// --- Popup ---------------------------------------------------------------------------------

void ROOT_Minigame::ConnectPopupButtons() {
    // Drops earlier handlers first, so a repeated Init does not make one press act twice.
    DisconnectPopupButtons();
    MinigamePopup* popup = GetMinigamePopup();
    if (!popup) return;
    engine::Weak<ROOT_Minigame> self(this);
    // Calling through a member pointer still dispatches virtually, so an override of a virtual
    // handler is the one that runs. A button the popup lacks is skipped.
    auto connect = [this, self](const engine::Weak<engine::Button>& button, void (ROOT_Minigame::*handler)()) {
        engine::Button* b = button.Get();
        if (!b) return;
        engine::Subscription subscription = b->onClick.Add(this, [self, handler] {
            if (ROOT_Minigame* m = self.Get()) (m->*handler)();
        });
        // Each subscription is kept with its button, since removal needs both.
        popupButtonHandlers_.push_back({engine::Weak<engine::Button>(b), subscription});
    };
    connect(popup->upButton, &ROOT_Minigame::OnUpMiniGame);
    connect(popup->downButton, &ROOT_Minigame::OnDownMiniGame);
    connect(popup->leftButton, &ROOT_Minigame::OnLeftMiniGame);
    connect(popup->rightButton, &ROOT_Minigame::OnRightMiniGame);
    connect(popup->rotateRightButton, &ROOT_Minigame::OnRightRotateMiniGame);
    connect(popup->rotateLeftButton, &ROOT_Minigame::OnLeftRotateMiniGame);
    connect(popup->PlayButton, &ROOT_Minigame::OnPlayButtonMinigame);
    connect(popup->RestartButton, &ROOT_Minigame::OnMinigameRestart);
    for (const engine::Weak<engine::Button>& close : popup->closeButton) connect(close, &ROOT_Minigame::OnCloseMiniGameByX);
}

void ROOT_Minigame::DisconnectPopupButtons() {
    // The buttons are held weakly because the popup may be destroyed before the run lets go of
    // them.
    for (const ButtonHandler& handler : popupButtonHandlers_)
        if (engine::Button* b = handler.button.Get()) b->onClick.Remove(handler.subscription);
    popupButtonHandlers_.clear();
}

// Switches the image components off and leaves their objects active, unlike the button toggles,
// which hide whole objects.
void ROOT_Minigame::ToggleFrame(bool show) {
    if (MinigamePopup* popup = GetMinigamePopup())
        for (const engine::Weak<engine::Image>& image : popup->frameObjects)
            if (engine::Image* i = image.Get()) i->SetEnabled(show);
}

void ROOT_Minigame::ToggleCloseButton(bool show) {
    if (MinigamePopup* popup = GetMinigamePopup())
        for (const engine::Weak<engine::Button>& button : popup->closeButton) ShowButton(button, show);
}

void ROOT_Minigame::TogglePlayPad(bool show) {
    if (MinigamePopup* popup = GetMinigamePopup()) ShowButton(popup->PlayButton, show);
}

// The list holds pointers, so the weak references are not copied just to be looped over.
void ROOT_Minigame::TogglePads(bool show) {
    if (MinigamePopup* popup = GetMinigamePopup())
        for (const auto* button : {&popup->upButton, &popup->downButton, &popup->leftButton, &popup->rightButton})
            ShowButton(*button, show);
}

void ROOT_Minigame::ToggleRotationPads(bool show) {
    if (MinigamePopup* popup = GetMinigamePopup()) {
        ShowButton(popup->rotateRightButton, show);
        ShowButton(popup->rotateLeftButton, show);
    }
}

void ROOT_Minigame::ToggleRestartPad(bool show) {
    if (MinigamePopup* popup = GetMinigamePopup()) ShowButton(popup->RestartButton, show);
}

// Returns at once; the finish itself comes a frame later through the routine.
void ROOT_Minigame::ShowMinigameResultAndFinish() { StartRoutine(AutoPlayToFinish()); }

// --- Sounds and logs -----------------------------------------------------------------------

void ROOT_Minigame::PlayClickSound(engine::GameObject* /*clicked*/) {
    // Tested again at the click, because the clip may have been taken away since Init subscribed.
    if (!onClickAudioClip) return;
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->PlaySound(onClickAudioClip);
}

void ROOT_Minigame::PlayMinigameSound(MinigameSoundMarker marker) {
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->PlaySound(marker, gameObject());
}

// A null source or one without a clip stays silent.
void ROOT_Minigame::PlayMinigameSound(engine::AudioSource* source) {
    if (source && source->Clip()) source->PlayOneShot(source->Clip());
}

// Prefixes the type and object names, as in "MinigameGears:Puzzle1 - message", so minigames of one
// type can be told apart in the log.
void ROOT_Minigame::Log(const std::string& message) const {
    ROOT_DebugManager::Log(Name() + ":" + GetGameObject().Name() + " - " + message);
}

void ROOT_Minigame::LogWarning(const std::string& message) const {
    ROOT_DebugManager::LogWarning(Name() + ":" + GetGameObject().Name() + " - " + message);
}

void ROOT_Minigame::LogError(const std::string& message) const {
    ROOT_DebugManager::LogError(Name() + ":" + GetGameObject().Name() + " - " + message);
}

}  // namespace Root
