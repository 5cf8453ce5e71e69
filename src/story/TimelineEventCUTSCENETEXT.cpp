/*
 * Shows one line of text through a canvas and a text object that are looked up by name and made
 * only when missing. Preparing stores weak handles to the text and its animator, playing writes
 * the line and fires the fade in, and the per-frame update counts the time, fires the fade out and
 * finishes. Skipping a line on show only raises a flag, so the next update does the finishing.
 */
#include "story/TimelineEventCUTSCENETEXT.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

engine::Canvas* FindOrMakeCanvas(engine::World& world) {
    if (engine::GameObject* found = world.FindByName(TimelineEventCUTSCENETEXT::CanvasName, true))
        if (auto* canvas = found->GetComponent<engine::Canvas>()) return canvas;
    engine::GameObject* made = world.CreateObject(TimelineEventCUTSCENETEXT::CanvasName, nullptr, true);
    auto* canvas = made->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
    made->AddComponent<engine::CanvasScaler>();
    return canvas;
}

// Gives null when there is no UI manager, no prefab or the clone fails. TryPrepareForPlay then
// leaves the text and animator handles empty and answers that the event is not ready.
engine::GameObject* FindOrMakeTextObject(engine::World& world, engine::Canvas& canvas) {
    if (engine::GameObject* found = world.FindByName(TimelineEventCUTSCENETEXT::TextObjectName, true)) return found;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::GameObject* prefab = ui ? ui->cutscenesTextPrefab.Get() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::SceneLoader::Clone(world, *prefab, &canvas.GetGameObject());
    if (!made) return nullptr;
    // The clone must carry the shared name: the lookup above finds it by that name next time
    // instead of cloning another.
    made->SetName(TimelineEventCUTSCENETEXT::TextObjectName);
    made->SetActive(true);
    return made;
}

}  // namespace

void TimelineEventCUTSCENETEXT::Init(const std::string& text, float duration) {
    _text = text;
    _duration = duration;
}

bool TimelineEventCUTSCENETEXT::TryPrepareForPlay() {
    engine::Canvas* canvas = FindOrMakeCanvas(GetWorld());
    _canvas.Reset(canvas);
    engine::GameObject* textObject = FindOrMakeTextObject(GetWorld(), *canvas);
    _prefabTextComponent.Reset(textObject ? textObject->GetComponentInChildren<engine::Text>(true) : nullptr);
    _prefabAnimatorComponent.Reset(textObject ? textObject->GetComponentInChildren<engine::Animator>(true) : nullptr);
    _isReadyToPlay = _canvas && _prefabTextComponent && _prefabAnimatorComponent;
    return _isReadyToPlay;
}

void TimelineEventCUTSCENETEXT::Play() {
    if (_skip) return;
    // Zero and negative durations both become the default of 5 s.
    if (_duration <= 0) _duration = DefaultDuration;
    _timer = 0;
    _isFadingOut = false;
    if (engine::Text* text = _prefabTextComponent.Get()) text->text = _text;
    if (engine::Animator* animator = _prefabAnimatorComponent.Get()) animator->SetTrigger("FadeIn");
}

// Without its text object the line cannot show; it is reported and finishes so the block
// goes on rather than waiting for a skip.
void TimelineEventCUTSCENETEXT::NotPlay() {
    ROOT_DebugManager::LogTimelineWarning("CUTSCENETEXT has no text object to show its line in", _text, this);
    Finish();
}

void TimelineEventCUTSCENETEXT::Skip() {
    _skip = true;
    // A line that shows finishes in the next frame, fading as it goes; one that never
    // played never shows.
    if (Started && _isReadyToPlay && !Finished) {
        // The fade out may already have begun in the last second, and its trigger must not fire
        // twice.
        if (!_isFadingOut)
            if (engine::Animator* animator = _prefabAnimatorComponent.Get()) animator->SetTrigger("FadeOut");
        _isFadingOut = true;
        return;
    }
    TimelineEvent::Skip();
}

void TimelineEventCUTSCENETEXT::OnUpdate() {
    if (!_isReadyToPlay || Finished || !Started) return;
    if (_timer > _duration || _skip) {
        Finish();
        return;
    }
    // With a duration of 5 the fade starts on the first update that finds the timer above 4, and
    // the event finishes once it is above 5. A duration below 1 makes the limit negative, so the
    // fade starts on the first update.
    if (!_isFadingOut && _timer > _duration - 1) {
        _isFadingOut = true;
        if (engine::Animator* animator = _prefabAnimatorComponent.Get()) animator->SetTrigger("FadeOut");
    }
    _timer += GetWorld().GetTime().DeltaTime();
}

}  // namespace Root
