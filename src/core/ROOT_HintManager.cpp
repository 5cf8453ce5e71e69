#include "core/ROOT_HintManager.h"

#include "core/FindCached.h"
#include "core/IHintPointer.h"
#include "core/IHintsOption.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace Root {

ROOT_HintManager* ROOT_HintManager::Current() {
    return FindCachedOnce<ROOT_HintManager>();
}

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
    hintPoints.clear();
    if (IHintsOption* option = IHintsOption::Current()) _hintsEnabled = option->GetCurrentShowHints();
    _initialized = true;
}

void ROOT_HintManager::Clear() {
    if (!_initialized) return;
    HideHint();
    _initialized = false;
}

void ROOT_HintManager::HideHint() {
    IHintPointer* pointer = HintPointer();
    if (!pointer || !pointer->IsActive()) return;
    pointer->Hide();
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
    if (IHintsOption* option = IHintsOption::Current()) option->SetCurrentShowHints(value);
}

void ROOT_HintManager::DisableCurrentHint() {
    IHintPointer* pointer = HintPointer();
    if (!_hintsEnabled && pointer && pointer->IsActive()) HideHint();
}

void ROOT_HintManager::RegisterHintPoint(engine::GameObject* target, HintPoint* hintPoint) {
    if (!target || !hintPoint) return;
    auto it = hintPoints.find(target);
    if (it != hintPoints.end() && it->second) return;
    hintPoints[target].Reset(hintPoint);
}

HintPoint* ROOT_HintManager::GetHintPoint(const engine::GameObject* target) const {
    auto it = hintPoints.find(target);
    return it == hintPoints.end() ? nullptr : it->second.Get();
}

void ROOT_HintManager::PrepareAutoplay() {
    ROOT_DebugManager* debug = ROOT_DebugManager::Current();
    if (debug && !debug->autoplay) debug->ToggleAutoplay();
    if (debug) debug->autoplayLevelsToPlay = -1;
    // Zero values are not saved, so preparing twice keeps what came before the first time.
    if (hintTimeCooldown != 0) {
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
    hintTimeCooldown = _autoplayStoredCooldown;
    hintSpawnDelay = _autoplayStoredSpawnDelay;
}

void HintPoint::Update() {
    ROOT_HintManager* hints = ROOT_HintManager::Current();
    if (hints && hints->Initialized()) Register();
}

void HintPoint::Register() {
    ROOT_HintManager* hints = ROOT_HintManager::Current();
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
