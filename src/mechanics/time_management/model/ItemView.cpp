/*
 * Shows one slot of the main worker's inventory and lets the player throw its item away with a
 * tap. Refresh puts an item into the slot, while a tap starts a coroutine that checks the tutorial
 * state, marks the slot and counts down before the item goes. The time left is reported to the
 * worker under this slot's number on each step, so a countdown can be picked up again through
 * Refresh. Timed and forced removal both end in RemoveCurrentItem, which updates the inventory,
 * raises the waste event and calls the owner's callback. Init supplies the slot number that all
 * these calls depend on.
 */
#include "mechanics/time_management/model/ItemView.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/SelectableObject.h"

namespace TimeManagement {

namespace {

// Every throw-away acts on the main worker's inventory (helpers have none of their own).
TM_Operative* MainOperative(engine::World& world) { return LevelStaff(world).GetOperativeByRole(static_cast<int>(TM_Operative::Role::Main)); }

void ShowMark(engine::Image* mark, bool shown) {
    if (mark) mark->GetGameObject().SetActive(shown);
}

// An image without a sprite draws a plain quad of its colour, which would cover the slot's
// frame with a white square: with nothing to show (no item picture, no transparent sprite in
// the skin) the picture draws nothing at all.
void ShowSprite(engine::Image& picture, const engine::Sprite& sprite) {
    picture.sprite = sprite;
    picture.SetEnabled(!sprite.Empty());
}

}  // namespace

void ItemView::Awake() {
    _selectableObject.Reset(GetComponent<Root::SelectableObject>());
    if (Root::ROOT_SkinableManager* skin = Root::Reach<Root::ROOT_SkinableManager>()) _transparentSprite = skin->transparentSprite;
}

// Uses the assigned button, else one already on the object, else a new one, so the slot can always
// be tapped.
void ItemView::Start() {
    engine::Button* button = _button.Get();
    if (!button) button = GetComponent<engine::Button>();
    if (!button) button = GetGameObject().AddComponent<engine::Button>();
    _button.Reset(button);
    button->onClick.Add(this, [this] { RemoveInventoryItem(); });
    Clear();
}

void ItemView::Init(int slotNumber, std::function<void()> onItemRemovedAction) {
    _slotNumber = slotNumber;
    _onItemRemovedAction = std::move(onItemRemovedAction);
}

void ItemView::Refresh(Item* it, bool ghost, bool isUnderRemove, float timeLeftToRemove) {
    // The countdown belongs to the slot and not to the item: left running, it would throw away
    // whatever item is shown here next.
    if (!isUnderRemove) {
        StopRemoving();
        Clear();
    } else if (!InventoryIsRemovingItem()) {
        // The item moved up into this slot while its countdown ran: it goes on here.
        _removeRoutine = StartRoutine(ContinueRemovingItem(timeLeftToRemove));
    }
    _currentItem.Reset(it);
    _isGhost = ghost;
    _isUnderRemove = isUnderRemove;
    if (Root::SelectableObject* selectable = _selectableObject.Get()) selectable->SetEnabled(it != nullptr);
    if (it) {
        if (!_itemObject.Get()) CreateItemObject();
        if (engine::Image* picture = _itemObjectImage.Get()) {
            ShowSprite(*picture, it->InventorySprite().value_or(_transparentSprite));
            // A ghost is drawn at half opacity, and RemoveInventoryItem ignores taps on it.
            picture->color.a = ghost ? 0.5f : 1.0f;
        }
        if (isUnderRemove && !ghost) ShowMark(cancelMark.Get(), true);
    } else if (engine::Image* picture = _itemObjectImage.Get()) {
        ShowSprite(*picture, _transparentSprite);
    }
}

void ItemView::RemoveInventoryItem() {
    // A second tap during a countdown changes nothing; it neither restarts nor cancels it.
    if (_isGhost || _isUnderRemove || InventoryIsRemovingItem()) return;
    if (Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>(); tutorials && tutorials->TutorialChainActive)
        return;
    _removeRoutine = StartRoutine(RemoveItemRoutine());
}

engine::Routine ItemView::RemoveItemRoutine() {
    if (Root::InputManager* input = Root::Reach<Root::InputManager>()) {
        Root::TimelineEvent* waiting = nullptr;
        engine::GameObject* blocker = nullptr;
        input->GetTutorialBlocker(waiting, blocker);
        if (blocker && blocker == &GetGameObject()) {
            // The tutorial step asked for this very tap.
            input->SetTutorialBlocker(static_cast<Root::TimelineEvent*>(nullptr), nullptr);
            if (waiting) waiting->Finish();
        } else if (input->TutorialBlockActive()) {
            // Another object holds the tutorial block: the attempt is only announced, and the item
            // stays because nothing has been marked yet.
            ModelEvents(GetWorld()).DeleteItemAttemptCallback();
            co_return;
        }
    }
    _isUnderRemove = true;
    if (TM_Operative* main = MainOperative(GetWorld())) main->SetItemOnUnderRemove(_slotNumber);
    EnableCancelMark();
    if (engine::Image* mark = cancelMark.Get()) DoPulse(&mark->GetGameObject(), kRemoveTime);
    co_await CountDown(kRemoveTime);
}

engine::Routine ItemView::ContinueRemovingItem(float timeLeft) { co_await CountDown(timeLeft); }

// The time is reduced and reported before each wait, so the last reported value can be zero or
// below. With 0.05 s left and frames of 0.02 s the worker gets 0.03, 0.01 and -0.01, and the item
// goes on the following frame. A start value of zero or less removes it without waiting.
engine::Routine ItemView::CountDown(float timeLeft) {
    while (timeLeft > 0) {
        timeLeft -= GetWorld().GetTime().DeltaTime();
        if (TM_Operative* main = MainOperative(GetWorld())) main->SetItemRemovableTimeLeft(_slotNumber, timeLeft);
        co_await engine::NextFrame{};
    }
    RemoveCurrentItem();
}

void ItemView::RemoveCurrentItem() {
    _removeRoutine = {};
    Clear();
    // Read before the inventory changes, so the waste event still names the discarded item if a
    // refresh replaces _currentItem meanwhile.
    Item* item = _currentItem.Get();
    if (TM_Operative* main = MainOperative(GetWorld())) main->RemoveInventoryItem(item, _slotNumber);
    if (item) ModelEvents(GetWorld()).ItemWasted(*item);
    if (_onItemRemovedAction) {
        // The action may stop this very routine: keep a copy alive while it runs.
        const std::function<void()> removed = _onItemRemovedAction;
        removed();
    }
}

void ItemView::ForceRemoveItem() {
    Root::ROOT_DebugManager::Log("ForceRemoveItem");
    // The countdown must end first, or it would later run out and remove a second time.
    StopRemoving();
    RemoveCurrentItem();
}

void ItemView::EnableCancelMark() {
    engine::Image* mark = cancelMark.Get();
    if (!mark) return;
    // Moved to the end of its siblings so that it draws over the item picture, which is created at
    // run time.
    mark->GetGameObject().SetAsLastSibling();
    ShowMark(mark, true);
}

void ItemView::Clear() { ShowMark(cancelMark.Get(), false); }

void ItemView::StopRemoving() {
    StopRoutine(_removeRoutine);
    _removeRoutine = {};
}

void ItemView::DoPulse(engine::GameObject* object, float time) {
    if (!object) return;
    engine::Tween::PunchScale(object, {{"amount", engine::Vec3{1.5f, 1.5f, 0}}, {"time", time}});
}

void ItemView::CreateItemObject() {
    engine::GameObject* picture = GetWorld().CreateObject("Item Object", &GetGameObject(), true);
    if (engine::RectTransform* rect = picture->GetRectTransform()) {
        // Anchors at opposite corners with zero offsets stretch the picture over the whole slot,
        // whatever its size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    _itemObject.Reset(picture);
    _itemObjectImage.Reset(picture->AddComponent<engine::Image>());
}

}  // namespace TimeManagement
