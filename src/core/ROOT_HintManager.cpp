/*
 * Runs the hint pointer, the registry of hint points and the debug autoplay. Init has to come
 * first: it creates the pointer and empties the registry, after which the hint points add
 * themselves again from their per-frame Update. Hiding a visible hint starts the cooldown timer,
 * whose expiry action clears its own slot. Autoplay sets both hint delays to 0 and is then driven
 * by two hub events subscribed in Start, one to skip cutscenes and one to start the current level
 * when content without a mechanic has loaded.
 */
#include "core/ROOT_HintManager.h"

#include "core/IAppRoot.h"
#include "core/IConnectedMechanic.h"
#include "core/IHintPointer.h"
#include "core/IHintsOption.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimelineData.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace Root {

// The weak reference is kept as a Component, and this cast crosses over to the interface. The
// result is null while there is no pointer object, so callers test it before use.
IHintPointer* ROOT_HintManager::HintPointer() const { return dynamic_cast<IHintPointer*>(_hintPointer.Get()); }

void ROOT_HintManager::Init() {
    if (!_hintPointer && !hintPointerPrefab.empty()) {
        engine::GameObject* pointer = engine::SceneLoader::InstantiateTemplate(GetWorld(), hintPointerPrefab);
        IHintPointer* found = nullptr;
        if (pointer)
            for (auto& c : pointer->Components())
                if ((found = dynamic_cast<IHintPointer*>(c.get()))) {
                    _hintPointer.Reset(c.get());
                    break;
                }
        // Only a mechanic's hint logic knows how to point; a template without it points at nothing.
        if (pointer && !found)
            ROOT_DebugManager::PromptWarning("Hint pointer template " + hintPointerPrefab + " has no hint pointer component");
    }
    HideHint();
    // Drops the points of the previous gameplay. Those in the live scene come back on their next
    // Update, which registers them once _initialized is true.
    hintPoints.clear();
    if (IHintsOption* option = Reach<IHintsOption>()) _hintsEnabled = option->GetCurrentShowHints();
    _initialized = true;
}

void ROOT_HintManager::Clear() {
    if (!_initialized) return;
    HideHint();
    _initialized = false;
}

void ROOT_HintManager::HideHint() {
    IHintPointer* pointer = HintPointer();
    // Leaving when nothing is showing keeps repeated calls from restarting the cooldown.
    if (!pointer || !pointer->IsActive()) return;
    pointer->Hide();
    // The flag has to be read before the next line clears it. When it is set the wait is 0,
    // otherwise it is hintTimeCooldown, 0.5 by default.
    SetHintCooldown(CompoundItemInAssembly ? 0.0f : hintTimeCooldown);
    CompoundItemInAssembly = false;
}

void ROOT_HintManager::SetHintCooldown(float timeToWait) {
    if (HintCooldown) HintCooldown->OnDestroy();
    HintCooldown = std::make_shared<Timer>(timeToWait, [this] { ClearHintCooldown(); });
}

void ROOT_HintManager::ClearHintCooldown() {
    if (!HintCooldown) return;
    HintCooldown->OnDestroy();
    HintCooldown.reset();
}

void ROOT_HintManager::ClearHintPreSpawnTimer() {
    if (!HintPreSpawnTimer) return;
    HintPreSpawnTimer->OnDestroy();
    HintPreSpawnTimer.reset();
}

bool ROOT_HintManager::UpdateTimer(std::shared_ptr<Timer>& timer, float delta) {
    if (!timer) return true;
    // The expiry may clear the very slot the timer is held in.
    std::shared_ptr<Timer> running = timer;
    return running->UpdateTimer(delta);
}

void ROOT_HintManager::ToggleHints(bool value) {
    _hintsEnabled = value;
    if (IHintsOption* option = Reach<IHintsOption>()) option->SetCurrentShowHints(value);
}

void ROOT_HintManager::DisableCurrentHint() {
    IHintPointer* pointer = HintPointer();
    // Works only while the option is off, so it has to follow ToggleHints(false); called before
    // it, the hint stays visible.
    if (!_hintsEnabled && pointer && pointer->IsActive()) HideHint();
}

void ROOT_HintManager::RegisterHintPoint(engine::GameObject* target, HintPoint* hintPoint) {
    if (!target || !hintPoint) return;
    auto it = hintPoints.find(target);
    // Points call this in every frame, so a live entry is left alone. An entry whose point is gone
    // counts as empty and is taken over by the new one.
    if (it != hintPoints.end() && it->second) return;
    hintPoints[target].Reset(hintPoint);
}

HintPoint* ROOT_HintManager::GetHintPoint(const engine::GameObject* target) const {
    auto it = hintPoints.find(target);
    return it == hintPoints.end() ? nullptr : it->second.Get();
}

void ROOT_HintManager::Start() {
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (!hub) return;
    // Passing this as the owner matters because both handlers capture it and must not outlive the
    // component.
    hub->TimelineStarted.Add(this, [this](ROOT_TimelineData* timeline) { OnTimelineStarted(timeline); });
    hub->ContentLoaded.Add(this, [this](const std::string& level) { OnContentLoaded(level); });
}

namespace {

bool AutoplaySwitchOn() {
    const ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    return debug && debug->autoplay;
}

}  // namespace

void ROOT_HintManager::PrepareAutoplay() {
    ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    // The switch alone: the debug toggle would start playing from here on top of the level
    // the caller is about to start.
    if (debug && !debug->autoplay) debug->MarkAutoplayOn();
    if (debug) debug->autoplayLevelsToPlay = -1;
    // Forgetting the last level lets OnContentLoaded start that same level again.
    _autoplayLevel.clear();
    // Zero values are not saved, so preparing twice keeps what came before the first time.
    if (hintTimeCooldown != 0) {
        // With a cooldown of 0.5 the first call stores 0.5 and then sets 0. A second call finds 0
        // and skips this block, so AutoplayOff still gives back 0.5.
        _autoplayStoredCooldown = hintTimeCooldown;
        ClearHintCooldown();
        ClearHintPreSpawnTimer();
    }
    if (hintSpawnDelay != 0) _autoplayStoredSpawnDelay = hintSpawnDelay;
    hintTimeCooldown = 0;
    hintSpawnDelay = 0;
    if (_initialized)
        if (IHintPointer* pointer = HintPointer()) pointer->Autoplay();
}

void ROOT_HintManager::AutoplayOff() {
    // Restores the two delays alone; the debug switch keeps its value.
    hintTimeCooldown = _autoplayStoredCooldown;
    hintSpawnDelay = _autoplayStoredSpawnDelay;
}

void ROOT_HintManager::Autoplay() {
    PrepareAutoplay();
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) {
        debug->autoplayLevelsToPlay = -1;
        debug->autoplayLevelsRange = -1;
        debug->playNextLevels = true;
    }
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>(); launcher && !launcher->LevelID().empty()) {
        // The skip may change what is playing, so PlayingTimeline is asked again below. An outro
        // is not skipped, and while it plays the method returns without loading a level.
        if (const ROOT_TimelineData* timeline = launcher->PlayingTimeline(); timeline && !timeline->IsOutro())
            launcher->SkipCurrentTimeline(true, true);
        // The level plays on by itself; only its summary waits for the next one.
        if (launcher->PlayingTimeline() || !launcher->SummaryShowing()) return;
    }
    AutoplayLoadCurrentLevel();
}

void ROOT_HintManager::AutoplaySkipTimeline() {
    if (!AutoplaySwitchOn()) return;
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->SkipCurrentTimeline(true, true);
}

void ROOT_HintManager::AutoplayLoadCurrentLevel() {
    if (IAppRoot* app = Reach<IAppRoot>()) app->PlayCurrentLevel();
}

void ROOT_HintManager::OnTimelineStarted(ROOT_TimelineData* timeline) {
    if (!AutoplaySwitchOn() || !timeline || !timeline->IsCutscene()) return;
    ROOT_DebugManager::Log(std::string("<color=orange>Autoplay: </color>skip timeline ") +
                           ROOT_TimelineData::TimelineTypeName(timeline->timelineType));
    StartRoutine(SkipTimelineLater(engine::Weak<ROOT_TimelineData>(timeline)));
}

engine::Routine ROOT_HintManager::SkipTimelineLater(engine::Weak<ROOT_TimelineData> timeline) {
    // Game time passes here, so the timeline may be gone and the launcher may have changed. Both
    // are therefore checked after the wait and not before it.
    co_await engine::WaitSeconds{AUTOPLAY_SKIP_DELAY};
    // A cutscene that ended meanwhile is not this skip's to end: the launcher's current
    // timeline may be the gameplay's by now.
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!timeline || !launcher || launcher->PlayingTimeline() != timeline.Get()) co_return;
    AutoplaySkipTimeline();
}

void ROOT_HintManager::OnContentLoaded(const std::string& level) {
    if (!AutoplaySwitchOn() || Reach<IConnectedMechanic>() || level.empty()) return;
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (launcher && launcher->IsCutsceneRunning()) return;
    IAppRoot* app = Reach<IAppRoot>();
    if (!app) return;
    const std::string current = app->CurrentLevel();
    if (current == _autoplayLevel) return;
    // Recorded before TryPlayLevel, so if content loads during that call the check above already
    // stops a second request.
    _autoplayLevel = current;
    if (launcher) launcher->ResetStandaloneCutscene();
    app->TryPlayLevel(_autoplayLevel);
}

void HintPoint::Update() {
    ROOT_HintManager* hints = Reach<ROOT_HintManager>();
    // A point registered before Init would be lost, since Init empties the registry.
    if (hints && hints->Initialized()) Register();
}

void HintPoint::Register() {
    ROOT_HintManager* hints = Reach<ROOT_HintManager>();
    if (!hints) return;
    if (engine::GameObject* target = _targetSceneObject.Get()) {
        hints->RegisterHintPoint(target, this);
        return;
    }
    // Once per point: the same warning every frame would bury every other line of the log.
    if (warned_) return;
    warned_ = true;
    ROOT_DebugManager::PromptWarning("Hint Point: " + GetGameObject().Name() + " target is not set");
}

}  // namespace Root
