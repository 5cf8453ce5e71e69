#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/MinigameSoundMarker.h"
#include "core/Difficulty.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/InputView.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace Root {

class MinigameElement;
class MinigameElementButton;
class MinigameElementSlider;
class MinigamePopup;
class ROOT_MinigameReward;
class ROOT_Objective;
class TimelineEvent;

// What the launcher of one run hands to the minigame's Init; dropped after it.
struct MinigameParameters {
    TimelineEvent* te = nullptr;  // the script event that launched the run; null otherwise
    std::vector<std::string> actors;
    std::string animaName;
    std::string txt;
    bool closable = false;
    std::function<void()> OnMinigameFinishFail;
    std::function<void()> OnMinigameFinishSuccess;
    ROOT_MinigameReward* minigameReward = nullptr;
};

// The hint popup's picture and translation key for one minigame.
struct MinigameTutorialData {
    engine::Sprite Sprite;
    std::string TutorialTextId;
};

// Base of every minigame and of every mechanic's gameplay core. A run is prepared by Init,
// started by OnStart (directly or by nesting into the level's gameplay), ticked by OnUpdate
// and ended once by OnMinigameFinish, which reports to the script event, the finish actions,
// the nesting minigame, the hub and the in-game menu. With a time-based reward the popup's
// progress bar is a star timer that drains and takes stars away.
class ROOT_Minigame : public InputView {
public:
    using InputView::Init;

    // --- Run state, in declaration order ---
    bool _minigameSuccess = false;
    float _scorePerStar = 0;
    engine::Weak<TimelineEvent> timelineEvent;
    std::vector<engine::Weak<MinigameElement>> minigameElements;
    bool _interrupted = false;
    float timeSlice = 0;            // bar units per second
    float previousSliderValue = 0;  // bar value after the previous timer step
    float initVal = 0;
    bool sliderStop = false;
    bool basedOnTimeMinigame = false;
    engine::Weak<engine::Slider> minigameSlider;
    int progresIndex = 0;  // next star mark (2, 1, 0) whose icon locks
    std::function<void()> _OnFinishFailAction;
    std::function<void()> _OnFinishSuccessAction;
    std::vector<float> starProgress;
    engine::Event<> onRestart;
    // Set by the minigame this one is nested in; run by Finish.
    std::function<void()> OnFinish;
    engine::Weak<ROOT_Objective> currentSideObjective;
    engine::Weak<ROOT_Minigame> nestedGameplay;  // kept after the nested run ends
    int star1Thresholds = 1, star2Thresholds = 2, star3Thresholds = 3;
    bool IsActive = false;
    bool IsClosable = false;
    int score = 0;
    std::string text;
    engine::Event<> onSuccess;
    engine::Event<> onSkip;
    // Scene values.
    float finishDelay = 2;
    bool closeOnClick = false;
    bool visibleBeforeStart = false;
    bool minigameWithoutPopup = false;
    bool finished = false;
    engine::Weak<engine::GameObject> _levelObject;
    int starsReached = 0;
    engine::AudioClipPtr onClickAudioClip;
    engine::Event<engine::GameObject*> onClickEvent;
    MinigameTutorialData _minigameTutorialData;

    // --- Read-only properties ---
    float LocalTimeScale() const { return localTimeScale_; }
    void SetLocalTimeScale(float scale) { localTimeScale_ = scale; }
    engine::Camera* UsedCamera() const;
    // The player's difficulty (Medium before a profile is handed over), unless the play was
    // given its own: a debug completion counts as a Medium play whatever the player chose.
    Difficulty CurrentDifficulty() const;
    void SetCurrentDifficulty(Difficulty difficulty) { difficultyOfPlay_ = difficulty; }
    ROOT_Objective* CurrentSideObjective() const { return currentSideObjective.Get(); }
    MinigamePopup* GetMinigamePopup() const;
    ROOT_MinigameReward* Reward() const;
    bool IsPaused() const { return paused_; }
    bool Interrupted() const { return _interrupted; }
    int Score() const { return score; }
    int StarsReached() const { return starsReached; }
    int Star1Treshold() const { return star1Thresholds; }
    int Star2Treshold() const { return star2Thresholds; }
    int Star3Treshold() const { return star3Thresholds; }
    engine::GameObject* SceneObject() const { return gameObject(); }
    const MinigameTutorialData& GetMinigameTutorialData() const { return _minigameTutorialData; }

    // --- Virtual operations, in slot order ---
    // The class name without its namespace, such as "MinigameGears".
    virtual std::string Name() const;
    virtual bool IsObjectiveSuccess() const;
    // A level's own gameplay (its mechanic's core) rather than a minigame played in it.
    virtual bool IsLevelGameplay() const { return false; }
    virtual void Init(const MinigameParameters& parameters);
    virtual void OnMinigameFinish(bool interrupted);
    virtual void OnCloseMiniGameByX();
    virtual void ToggleScoreSceneObject(bool show);
    virtual void OnStart();
    virtual engine::Routine AutoPlayToFinish();
    virtual void OnMinigameRestart();
    virtual void OnMinigameSkip();
    virtual void OnCallMouseEvent(engine::GameObject* /*object*/, ActionButtonEventType /*type*/, bool /*controlAllowed*/) {}
    // The per-frame step: close on click, then the star timer.
    virtual void OnUpdate(float deltaTime);
    virtual void Pause() { paused_ = true; }
    virtual void Resume() { paused_ = false; }
    virtual void OnFinishNestedGameplay() {}
    virtual void OnPlayButtonMinigame() {}
    virtual void OnRestartButtonMinigame() {}
    virtual void OnRightMiniGame() {}
    virtual void OnLeftMiniGame() {}
    virtual void OnUpMiniGame() {}
    virtual void OnDownMiniGame() {}
    virtual void OnRightRotateMiniGame() {}
    virtual void OnLeftRotateMiniGame() {}
    virtual void OnButtonDown(MinigameElementButton* /*button*/) {}
    virtual void OnButtonUp(MinigameElementButton* /*button*/) {}
    virtual void OnButtonHold(MinigameElementButton* /*button*/) {}
    virtual void OnSliderDown(MinigameElementSlider* /*slider*/) {}
    virtual void OnSliderUp(MinigameElementSlider* /*slider*/) {}
    virtual void OnSliderHold(MinigameElementSlider* /*slider*/) {}
    virtual void OnSliderMaxValue(MinigameElementSlider* /*slider*/) {}
    virtual void OnSliderMinValue(MinigameElementSlider* /*slider*/) {}
    virtual void OnSliderValueChanged(MinigameElementSlider* /*slider*/) {}
    // The nested run ended: the hook, then this minigame takes the level's tick back.
    virtual void HandleNestedGameplayFinish();
    // The run is no longer active; the nesting minigame takes over.
    virtual void Finish(const std::string& levelName, bool interrupted);
    // Clean-up after a level: score, stars, flags and the nested minigame are forgotten.
    virtual void Clear();
    virtual float GetGameplayEndDelay() const { return finishDelay; }
    virtual int GetScore() const { return score; }
    // A won run: the timer stops, onSuccess, finishDelay seconds, then the end.
    virtual engine::Routine OnMinigameFinishWithDelay();
    // A nested run's reward into this gameplay; nothing in a plain minigame.
    virtual void AddNestedScore(ROOT_Minigame& /*nested*/) {}
    virtual void AddNestedPremiumCurrency(ROOT_Minigame& /*nested*/) {}

    // --- Operations ---
    // Nests the minigame into this one: it starts, its end comes back to
    // HandleNestedGameplayFinish and it becomes the current gameplay of the current mechanic.
    void NestGameplay(ROOT_Minigame* gameplay);
    void SetMinigameTimeTresholds(int st1Treshold, int st2Treshold, int st3Treshold);
    // Index 0, 1, 2 gives the first, second, third threshold; any other index 0.
    int GetThresholdByIndex(int index) const;
    void SetMinigameScorePerStar(int scorePerStar) { _scorePerStar = static_cast<float>(scorePerStar); }
    void SetFinishDelay(float delay) { finishDelay = delay; }
    // A finish after this never counts as a success.
    void SetAsInterrupted() { _interrupted = true; }
    void StopSlider() { sliderStop = true; }
    void ResumeSlider() { sliderStop = false; }
    void InvokeClick(engine::GameObject* clicked) { onClickEvent.Raise(clicked); }
    void PlayMinigameSound(MinigameSoundMarker marker);
    void PlayMinigameSound(engine::AudioSource* source);
    // Popup switches; nothing without a popup.
    void ToggleFrame(bool show);
    void ToggleCloseButton(bool show);
    void TogglePlayPad(bool show);
    void TogglePads(bool show);
    void ToggleRotationPads(bool show);
    void ToggleRestartPad(bool show);
    // The autoplay entry: AutoPlayToFinish on this minigame.
    void ShowMinigameResultAndFinish();
    // Star 0, 1 or 2: "unlock" (show) or "lock" on its icon, as the reward may substitute it.
    void DisplayStar(int starNumber, bool show);
    void RefreshStars();
    void CheckSliderValueForStar(float value);
    // One step of the star timer.
    void DecreaseSlider();
    // The message prefixed with the class name, ":", the object's name and " - ".
    void Log(const std::string& message) const;
    void LogWarning(const std::string& message) const;
    void LogError(const std::string& message) const;

protected:
    // Shows this running run in the shared popup again, after a minigame it started there
    // closed the popup at its own end: the camera over this minigame, its frame, its close
    // buttons and stars, and the input. Nothing for an ended run or one without a popup.
    void ReopenPopup();
    // A gameplay that skips the minigame set-up still keeps the reward its run was launched with.
    void KeepRunReward(ROOT_MinigameReward* reward);
    // The frame time the star timer drains by: the engine's (scaled) frame time.
    virtual float TimerFrameTime() const;
    // Whether the primary pointer (mouse button or a touch) was released this frame.
    virtual bool PrimaryPointerReleased() const;

private:
    // The popup camera over this minigame, and the popup's frame, close buttons and stars
    // as this run shows them.
    void DressPopup();
    void OpenPopup(MinigamePopup& popup);
    void PlayClickSound(engine::GameObject* clicked);
    void ConnectPopupButtons();
    void DisconnectPopupButtons();

    bool paused_ = false;
    std::optional<Difficulty> difficultyOfPlay_;
    // The run ended in its start for want of a popup: it was never played.
    bool notPlayed_ = false;
    float localTimeScale_ = 1;
    engine::Weak<MinigamePopup> popup_;
    engine::Weak<ROOT_MinigameReward> reward_;
    engine::Weak<engine::Camera> usedCamera_;
    engine::Subscription clickSoundSubscription_;
    // Handlers this minigame put on the popup's buttons, removed at the end of the run.
    struct ButtonHandler {
        engine::Weak<engine::Button> button;
        engine::Subscription subscription;
    };
    std::vector<ButtonHandler> popupButtonHandlers_;
};

}  // namespace Root
