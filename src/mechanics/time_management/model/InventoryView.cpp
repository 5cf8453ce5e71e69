/*
 * Mirrors a worker's inventory into a row of slot views. Activation finds the worker by role,
 * fixes how many slots show, plays the opening animation and turns on the refresh made in each
 * update. From then on the worker's data is polled, not pushed. Links to the worker and the views
 * are weak and are checked at each use, so either may vanish in between.
 */
#include "mechanics/time_management/model/InventoryView.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "mechanics/time_management/model/ItemView.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"

namespace TimeManagement {

// Bounded again here because itemViews is public and may have changed since SetUp took the size.
int InventoryView::ShownSlots() const { return std::clamp(inventorySize, 0, static_cast<int>(itemViews.size())); }

void InventoryView::Init() {
    for (const auto& view : itemViews)
        if (ItemView* v = view.Get()) v->GetGameObject().SetActive(false);
    // Stops Update from refreshing until the next Activate.
    activated = false;
}

void InventoryView::Clear() {
    for (const auto& view : itemViews)
        if (ItemView* v = view.Get()) v->Clear();
}

// SetUp has to come first: the animations read the size and critter flag it sets, and Refresh
// needs the worker it finds.
void InventoryView::Activate() {
    SetUp();
    PlayActivateAnimations();
    Refresh();
    activated = true;
}

void InventoryView::SetUp() {
    TM_Operative* worker = LevelStaff(GetWorld()).GetOperativeByRole(static_cast<int>(operativeRole));
    operative.Reset(worker);
    const int views = static_cast<int>(itemViews.size());
    // A size the HUD has no slot views for shows the views there are, never more.
    inventorySize = worker ? std::clamp(worker->InventorySize(), 0, views) : 0;
    // Compares the worker's own size, not the clamped one: with 6 views, a size of 4 shows four
    // slots and the critter, while 6 or 8 shows six slots and no critter. Without a worker
    // everything is hidden.
    showCritter = worker && worker->InventorySize() < views;
    if (engine::Transform* critter = critterParent.Get()) critter->GetGameObject().SetActive(showCritter);
    engine::Weak<InventoryView> self(this);
    for (int i = 0; i < views; ++i) {
        ItemView* view = itemViews[static_cast<size_t>(i)].Get();
        if (!view) continue;
        view->GetGameObject().SetActive(i < inventorySize);
        // A slot's callback stops the removals of all slots, not just its own. The weak link makes
        // it do nothing once this strip is gone.
        view->Init(i, [self] {
            if (InventoryView* me = self.Get()) me->StopAllRemovals();
        });
    }
}

void InventoryView::StopAllRemovals() {
    for (const auto& view : itemViews)
        if (ItemView* v = view.Get()) v->StopRemoving();
}

void InventoryView::PlayActivateAnimations() {
    if (engine::GameObject* parent = itemsParentObject.Get()) {
        // The amount is in world units, the punch local: the HUD's canvas moves with the camera,
        // and a punch held in the world would leave the slots where the camera was when it began.
        const engine::Vec3 punch = inventoryVertical ? engine::Vec3{0, 0.5f, 0} : engine::Vec3{-0.5f, 0, 0};
        const engine::GameObject* holder = parent->Parent();
        const engine::Vec3 scale = holder ? holder->GetTransform().LossyScale() : engine::Vec3{1, 1, 1};
        // Divides by the parent's world scale: 0.5 under a scale of 0.01 becomes 50 local units. A
        // zero scale leaves the amount undivided.
        auto local = [](float amount, float s) { return s != 0 ? amount / s : amount; };
        const engine::Vec3 localPunch{local(punch.x, scale.x), local(punch.y, scale.y), 0};
        engine::Weak<InventoryView> self(this);
        std::function<void()> done = [self] {
            if (InventoryView* me = self.Get(); me && me->GetGameObject().ActiveInHierarchy()) me->StartRoutine(me->LagRefresh());
        };
        engine::Transform& slots = parent->GetTransform();
        // The resting place is sampled only when no punch is running; otherwise the remembered one
        // is put back before the new punch starts.
        if (engine::Tween::IsRunning(punch_)) {
            engine::Tween::Stop(parent);
            slots.SetLocalPosition(punchRest_);
        } else {
            punchRest_ = slots.LocalPosition();
        }
        punch_ = engine::Tween::PunchPosition(parent, {{"amount", localPunch}, {"time", 1.0f}, {"islocal", true}, {"oncomplete", done}});
    }
    engine::Transform* critter = critterParent.Get();
    if (critter && showCritter && inventorySize >= 1) {
        critter->SetLocalScale({0, 0, 0});
        if (GetGameObject().ActiveInHierarchy()) StartRoutine(ScaleRoutine(critter, {1, 1}, 0.3f));
    }
}

// Switches the slots' layout group off for a tenth of a second and on again. The group is looked
// up again after the wait, since it may have been destroyed meanwhile.
engine::Routine InventoryView::LagRefresh() {
    engine::GameObject* parent = itemsParentObject.Get();
    engine::Weak<engine::LayoutGroup> layout(parent ? parent->GetComponent<engine::LayoutGroup>() : nullptr);
    if (!layout.Get()) {
        co_await engine::NextFrame{};
        co_return;
    }
    layout.Get()->SetEnabled(false);
    co_await engine::WaitSeconds{0.1f};
    if (engine::LayoutGroup* group = layout.Get()) group->SetEnabled(true);
}

// Sets the scale from the elapsed share of the duration: growing from 0 to 1 over 0.3 seconds, it
// stands at 0.5 after 0.15. The share is capped at 1, so the last step lands on the destination,
// and a duration of zero or less gets there at once. The target is checked each frame and the
// routine ends if it is gone.
engine::Routine InventoryView::ScaleRoutine(engine::Transform* target, engine::Vec2 destination, float duration) {
    engine::Weak<engine::Transform> scaled(target);
    if (!target) co_return;
    const engine::Vec3 start = target->LocalScale();
    const double begin = GetWorld().GetTime().RealTime();
    for (;;) {
        engine::Transform* t = scaled.Get();
        if (!t) co_return;
        const float elapsed = static_cast<float>(GetWorld().GetTime().RealTime() - begin);
        const float k = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
        t->SetLocalScale({start.x + (destination.x - start.x) * k, start.y + (destination.y - start.y) * k, 0});
        if (k >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

void InventoryView::Update() {
    if (activated) Refresh();
}

void InventoryView::Refresh() {
    TM_Operative* worker = operative.Get();
    if (!worker) return;
    for (int i = 0; i < ShownSlots(); ++i) {
        ItemView* view = itemViews[static_cast<size_t>(i)].Get();
        if (!view) continue;
        bool ghost = false, underRemove = false;
        float timeLeft = 0;
        Item* item = worker->GetItemData(i, ghost, underRemove, timeLeft);
        view->Refresh(item, ghost, underRemove, timeLeft);
    }
}

ItemView* InventoryView::GetItemViewIsRemovingItem() const {
    for (int i = 0; i < ShownSlots(); ++i)
        if (ItemView* view = itemViews[static_cast<size_t>(i)].Get(); view && view->InventoryIsRemovingItem()) return view;
    return nullptr;
}

// Also shows or hides every view by the worker's present size, which is why the loop goes on after
// a slot is found. With size 4 and two held items, a prediction of it in slot 2 wins over an empty
// slot 3, whereas a copy already held in slot 1 is passed over. A null it matches empty slots
// only.
ItemView* InventoryView::GetFreeSlotForItem(Item* it) {
    TM_Operative* worker = operative.Get();
    if (!worker) return nullptr;
    const int size = std::min(worker->InventorySize(), static_cast<int>(itemViews.size()));
    ItemView* free = nullptr;
    for (int i = 0; i < static_cast<int>(itemViews.size()); ++i) {
        ItemView* view = itemViews[static_cast<size_t>(i)].Get();
        if (!view) continue;
        view->GetGameObject().SetActive(i < size);
        if (free || i >= size) continue;
        bool ghost = false, underRemove = false;
        float timeLeft = 0;
        Item* held = worker->GetItemData(i, ghost, underRemove, timeLeft);
        // Past the held items the slots show predictions: the one of it is its reserved slot.
        if (!held || (it && held == it && i >= worker->InventoryCount())) free = view;
    }
    return free;
}

// Matches the item each view reports as its current one, not the worker's data, so the answer
// depends on what the views were last given.
ItemView* InventoryView::GetSlotWithItem(Item* slotItem) const {
    TM_Operative* worker = operative.Get();
    if (!worker || !slotItem) return nullptr;
    const int size = std::min(worker->InventorySize(), static_cast<int>(itemViews.size()));
    for (int i = 0; i < size; ++i)
        if (ItemView* view = itemViews[static_cast<size_t>(i)].Get(); view && view->CurrentItem() == slotItem) return view;
    return nullptr;
}

}  // namespace TimeManagement
