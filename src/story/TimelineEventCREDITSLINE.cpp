/*
 * Adds a translated line to the credits by cloning a template under a shared parent object.
 * TryPrepareForPlay checks the template, finds the parent and points its canvas at the gameplay
 * camera; Play then clones and fills the line and finishes at once. The parent is held weakly in a
 * service slot that these events share.
 */
#include "story/TimelineEventCREDITSLINE.h"

#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "core/Services.h"

namespace Root {

namespace {

engine::GameObject* LineTemplate() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? ui->creditsLinePrefab.Get() : nullptr;
}

}  // namespace

// Translated now, not in Play, so a language change in between doesn't reach the line.
void TimelineEventCREDITSLINE::Init(const std::string& key) { _text = ROOT_LangManager::Translate(key); }

namespace {
struct CreditsParentSlot {
    engine::Weak<engine::GameObject> parent;
};
}  // namespace

engine::Weak<engine::GameObject>& TimelineEventCREDITSLINE::KeptCreditsParent() { return Service<CreditsParentSlot>().parent; }

engine::GameObject* TimelineEventCREDITSLINE::CreditsParent() {
    return engine::World::CurrentOrNull() ? KeptCreditsParent().Get() : nullptr;
}

bool TimelineEventCREDITSLINE::TryPrepareForPlay() {
    if (!LineTemplate()) {
        ROOT_DebugManager::PromptWarning("Credits line template (the UI manager's creditsLinePrefab) is not set!");
        return false;
    }
    // The tag search runs only while the slot is empty; once the parent is destroyed the weak
    // reference empties and the next event searches again.
    if (!KeptCreditsParent()) KeptCreditsParent().Reset(GetWorld().FindWithTag(CreditsParentTag));
    engine::GameObject* parent = KeptCreditsParent().Get();
    if (!parent) {
        ROOT_DebugManager::PromptWarning("Credits parent (the scene object with the \"" + CreditsParentTag +
                                         "\" tag) was not found!");
        return false;
    }
    auto* canvas = parent->GetComponent<engine::Canvas>();
    if (!canvas) {
        ROOT_DebugManager::PromptWarning("Credits parent doesn't have a Canvas component!");
        return false;
    }
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>()) canvas->worldCamera = cameras->gameplayCamera;
    return true;
}

void TimelineEventCREDITSLINE::Play() {
    engine::GameObject* parent = KeptCreditsParent().Get();
    engine::GameObject* prefab = LineTemplate();
    // Either may be gone since preparation; then no line is added, but the event still finishes.
    if (parent && prefab)
        if (engine::GameObject* line = engine::SceneLoader::Clone(GetWorld(), *prefab, parent)) {
            // The clone is activated explicitly, so the template itself may be kept inactive.
            line->SetActive(true);
            if (auto* text = line->GetComponentInChildren<engine::Text>(true)) text->text = _text;
        }
    Finish();
}

void TimelineEventCREDITSLINE::NotPlay() { Finish(); }

}  // namespace Root
