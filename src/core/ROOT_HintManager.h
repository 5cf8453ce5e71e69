#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class HintPoint;
class IHintPointer;
class ROOT_TimelineData;

// The mechanic-independent part of in-level hints: the one hint pointer, the hint points of
// the level scene, the player's show-hints option and the two timers that the mechanics'
// hint logic runs (the cooldown after a hint hides, the delay before one shows).
class ROOT_HintManager : public engine::Component {
public:
    static constexpr int HINT_SCORE_STEP = 1;
    static constexpr int HINT_SCORE_VIRTUAL_CONTINUATION = 100;

    // The pointer's template, instantiated on the first Init.
    std::string hintPointerPrefab;
    float hintTimeCooldown = 0.5f;
    float hintSpawnDelay = 0.5f;

    IHintPointer* HintPointer() const;
    bool HintsEnabled() const { return _hintsEnabled; }
    bool Initialized() const { return _initialized; }
    bool CompoundItemInAssembly = false;

    // Running timers, or none; shared so that an expiry that replaces a timer cannot free it
    // while it runs its actions.
    std::shared_ptr<Timer> HintCooldown, HintPreSpawnTimer;
    bool HintCooldownExpired() const { return !HintCooldown; }
    bool HintPreSpawnTimerExpired() const { return !HintPreSpawnTimer; }

    // Prepares hints for a gameplay: the pointer (once), no hint showing, an empty registry
    // of hint points, the profile's option.
    void Init();
    // Ends the initialised state (hiding the hint) when initialised.
    void Clear();
    // Hides a showing pointer and starts the cooldown (0 after the first step of a compound item).
    void HideHint();
    void SetHintCooldown(float timeToWait);
    void ClearHintCooldown();
    void ClearHintPreSpawnTimer();
    // Advances the timer; a missing timer counts as expired.
    static bool UpdateTimer(std::shared_ptr<Timer>& timer, float delta);
    void DisableHints() { HideHint(); }
    // The option stays as it is: popups closing do not switch hints on.
    void EnableHints() {}
    // The player's choice; stored in the profile, which saves.
    void ToggleHints(bool value);
    void DisableCurrentHint();
    // The first hint point of a target stays.
    void RegisterHintPoint(engine::GameObject* target, HintPoint* hintPoint);
    HintPoint* GetHintPoint(const engine::GameObject* target) const;
    size_t HintPointCount() const { return hintPoints.size(); }

    // Listens to the hub: cutscenes started and content loaded drive the autoplay.
    void Start() override;

    // Debug autoplay's delays: both 0 while it is on; the values before it come back after.
    // Preparing turns the debug switch on when it is off, without starting a level: whoever
    // prepares starts the level it means.
    void PrepareAutoplay();
    void AutoplayOff();
    // Plays on from here, level after level: in a level a running cutscene or gameplay script
    // is skipped (an outro plays on); outside one, or on the summary, the profile's current
    // level is played.
    void Autoplay();
    // Skips the current timeline, ignoring its breaks, while the switch is on.
    void AutoplaySkipTimeline();
    void AutoplayLoadCurrentLevel();
    // A cutscene that starts while the switch is on is skipped a second of game time later.
    void OnTimelineStarted(ROOT_TimelineData* timeline);
    // Content without a mechanic (a cutscene level) loaded while the switch is on: the
    // profile's current level is played, once per level.
    void OnContentLoaded(const std::string& level);
    static constexpr float AUTOPLAY_SKIP_DELAY = 1.0f;

private:
    engine::Routine SkipTimelineLater(engine::Weak<ROOT_TimelineData> timeline);
    std::string _autoplayLevel;
    std::map<const engine::GameObject*, engine::Weak<HintPoint>> hintPoints;
    engine::Weak<engine::Component> _hintPointer;
    bool _hintsEnabled = true;
    bool _initialized = false;
    float _autoplayStoredCooldown = 0.5f, _autoplayStoredSpawnDelay = 0.5f;
};

// Where the hint pointer stands for a target object, placed in level scenes.
class HintPoint : public engine::Component {
public:
    engine::Weak<engine::GameObject> _targetSceneObject;

    // Registers with the hint manager in every frame in which it is initialised.
    void Update() override;
    void Register();

private:
    bool warned_ = false;
};

}  // namespace Root
