/*
 * Shows a scrolling row of level previews, one slot per level in the player's profile, with
 * optional intro and outro slots at the ends. Open starts a routine that builds the slots the
 * first time, loads the miniatures, and then lets every slot update itself from them. Close stops
 * that routine and releases the miniatures but keeps the slots, so a later opening only reloads
 * the pictures. Slots are held weakly and tested at each use.
 */
#include "screens/ScenePreviewPopup.h"

#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/IRectScroller.h"
#include "screens/ScenePreviewRectScroller.h"
#include "screens/ScenePreviewSlot.h"
#include "ui/InputManager.h"
#include "ui/SelectableObject.h"

namespace Root {

void ScenePreviewPopup::Init() {
    ScrollRectPopup::Init();
    Popup::Init();
    if (auto* scroller = GetComponent<ScenePreviewRectScroller>()) {
        _rectScroller = scroller;
        _rectScroller->Init();
    }
    // Everything above runs on each Init, but the arrows are bound once; otherwise a second Init
    // would add another pair of listeners.
    if (arrowsBound_) return;
    arrowsBound_ = true;
    // The arrows set opposite velocities: with a scrollSpeed of 500, left gives 500 and right
    // gives -500.
    if (engine::Button* left = scrollLeftButton.Get()) left->onClick.Add(this, [this] { SetScrollRectVelocity(scrollSpeed); });
    if (engine::Button* right = scrollRightButton.Get()) right->onClick.Add(this, [this] { SetScrollRectVelocity(-scrollSpeed); });
}

void ScenePreviewPopup::Open() {
    interactable = true;
    GetGameObject().SetActive(true);
    Popup::Open();
    // Opening again during a load replaces the running routine, so two of them never fill the
    // slots side by side.
    if (openRoutine_.IsRunning()) StopRoutine(openRoutine_);
    openRoutine_ = StartRoutine(OpenRoutine());
}

void ScenePreviewPopup::Close() {
    if (openRoutine_.IsRunning()) StopRoutine(openRoutine_);
    // The popup drops its own sprites before ReleaseMiniatures unloads the bundle they came from.
    sceneMiniatures.clear();
    Popup::Close();
    ReleaseMiniatures();
}

ScenePreviewSlot* ScenePreviewPopup::GetSlotByLevel(const std::string& levelName) const {
    for (const engine::Weak<ScenePreviewSlot>& entry : _slots)
        if (ScenePreviewSlot* slot = entry.Get(); slot && slot->LevelName() == levelName) return slot;
    return nullptr;
}

void ScenePreviewPopup::SetScrollRectVelocity(float velocity) {
    if (engine::ScrollRect* view = ScrollRectView()) view->SetVelocity({velocity, 0});
}

void ScenePreviewPopup::AddSlot(engine::GameObject* slotTemplateObject, const std::string& levelName) {
    engine::ScrollRect* view = ScrollRectView();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    if (!slotTemplateObject || !content) {
        ROOT_DebugManager::LogError("Scene preview " + GetGameObject().Name() + " lacks a slot template or a scroll content");
        return;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), *slotTemplateObject, &content->GetGameObject());
    if (!copy) return;
    copy->SetActive(true);
    // Intro and outro slots come with an empty level name and keep the name the clone was given.
    copy->SetName(levelName.empty() ? copy->Name() : "ScenePreviewSlot_" + levelName);
    auto* slot = copy->GetComponent<ScenePreviewSlot>();
    if (!slot) return;
    _slots.emplace_back(slot);
    slot->Init(levelName);
    if (auto* selectable = copy->GetComponentInChildren<SelectableObject>(true)) {
        // Held weakly, so a hover that arrives after the slot's object is gone does nothing.
        engine::Weak<engine::RectTransform> target(copy->GetRectTransform());
        selectable->onHover.Add(this, [this, target] {
            if (engine::RectTransform* rect = target.Get()) ChangeScrollRectHorizontalValue(rect);
        });
    }
}

// The order of the calls is the order of the slots: intro, levels, outro. It runs only while
// populated is false, so levels that join the profile later get no slot in a popup already filled.
void ScenePreviewPopup::Populate() {
    const IAppRoot* story = Reach<IAppRoot>();
    if (story && story->IsGameIntroAvailable()) AddSlot(introSlotTemplate.Get(), "");
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>())
        for (const auto& entry : profile->AllLevelsDatas()) AddSlot(slotTemplate.Get(), entry.first);
    if (story && story->IsGameOutroAvailable()) AddSlot(outroSlotTemplate.Get(), "");
    populated = true;
    ClearView();
    // Has to follow the AddSlot calls, as the new slots' selectables are among the children it
    // collects.
    CollectSelectableObjectsFromChildren();
    if (!_slots.empty())
        if (ScenePreviewSlot* first = _slots.front().Get())
            if (auto* selectable = first->GetGameObject().GetComponentInChildren<SelectableObject>(true)) OverrideStartSlot(selectable);
}

engine::Routine ScenePreviewPopup::LoadMiniatures() {
    ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>();
    // Without bundles sceneMiniatures stays as Close left it, empty, and OpenRoutine still updates
    // the slots with that.
    if (!assets || !CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES()) co_return;
    std::optional<std::vector<engine::Sprite>> loaded;
    co_await assets->LoadLevelMiniaturesCoroutine([&loaded](std::optional<std::vector<engine::Sprite>> sprites) { loaded = std::move(sprites); });
    // A load that delivers nothing gives an empty list, so pictures from an earlier load are never
    // shown in its place.
    sceneMiniatures = loaded ? std::move(*loaded) : std::vector<engine::Sprite>{};
}

void ScenePreviewPopup::ReleaseMiniatures() {
    // The same condition as in LoadMiniatures, so nothing is unloaded in a setup that never loads.
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES()) return;
    if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>()) assets->UnloadLevelMiniaturesAssetBundle();
}

engine::Routine ScenePreviewPopup::OpenRoutine() {
    if (!populated) Populate();
    // The slots exist before this wait but are updated only after it, since UpdateState needs the
    // loaded sprites.
    co_await LoadMiniatures();
    for (const engine::Weak<ScenePreviewSlot>& entry : _slots)
        if (ScenePreviewSlot* slot = entry.Get()) slot->UpdateState(sceneMiniatures);
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
    // The scroll reset comes one frame after the slots were updated, not in the same frame.
    co_await engine::NextFrame{};
    ResetScrollRect();
}

}  // namespace Root
