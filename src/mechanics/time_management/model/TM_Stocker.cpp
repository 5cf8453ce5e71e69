/*
 * Keeps the stock count of a scene object, shows it through a sprite, a mesh or a counter, and
 * refills it on a timer. Start links the neighbouring components and collects the items the stock
 * stands for; Init settles the capacity and puts the count back to its initial value. Each frame
 * AutoRestockStep checks the restock condition and the worker, then calls Increment once the delay
 * has run out. count_ is the real stock and displayedCount_ the number drawn, which StockerCounter
 * turns into a sprite frame or one active image.
 */
#include "mechanics/time_management/model/TM_Stocker.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() {
    return Root::Reach<Root::ROOT_BalanceManager>();
}

// Compares addresses after resolving each weak link, so an expired entry could match only a null
// item; the callers here filter nulls out first.
bool Contains(const std::vector<engine::Weak<Item>>& list, const Item* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Weak<Item>& w) { return w.Get() == item; });
}

}  // namespace

void TM_Stocker::Start() {
    // Init calls Start too, so this guard keeps the later engine call from repeating the lookups
    // and the count correction.
    if (started_) return;
    started_ = true;
    engine::GameObject& object = GetGameObject();
    _spriteRenderer.Reset(object.GetComponent<engine::SpriteRenderer>());
    _counter.Reset(object.GetComponentInChildren<StockerCounter>(true));
    _itemMaker.Reset(object.GetComponent<ItemMaker>());
    _operativeTarget.Reset(object.GetComponent<OperativeTarget>());
    _items.clear();
    if (ItemMaker* maker = _itemMaker.Get())
        for (const auto& recipe : maker->recipes)
            if (Item* output = recipe.output.Get(); output && !Contains(_items, output)) _items.emplace_back(output);
    // Init runs Start before it changes maxCount, so on that path the check is against the scene's
    // capacity, not the balanced one. Zero is accepted.
    if (initialCount < 0) {
        Root::ROOT_DebugManager::Log("Initial count for stocker: " + object.Name() + " must be greater than 0");
        initialCount = 0;
    } else if (initialCount > maxCount) {
        Root::ROOT_DebugManager::Log("Initial count for stocker: " + object.Name() + " must be smaller than max count");
        initialCount = maxCount;
    }
}

void TM_Stocker::Init() {
    // The level manager may initialise before the first frame's Start.
    Start();
    // The extra capacity is added to the scene's capacity, not to last level's result, so a
    // reset does not grow the stock again.
    if (!baseMaxCountTaken_) {
        baseMaxCount_ = maxCount;
        baseMaxCountTaken_ = true;
    }
    maxCount = baseMaxCount_;
    // The scene's capacity goes in as the base value. The cast back to int drops any fraction, so
    // a result of 6.9 gives a capacity of 6. With no balance manager the scene's capacity stands.
    if (Root::ROOT_BalanceManager* balance = Balance())
        maxCount = static_cast<int>(balance->GetValueForObject("restockExtraCapacity", GetGameObject().Name(),
                                                               static_cast<float>(baseMaxCount_), false, false));
    _initialized = true;
    count_ = initialCount;
    if (StockerCounter* counter = _counter.Get()) {
        _counterShowsImages = counter->IfShowsImages();
        if (_counterShowsImages)
            if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);
        // Loads the counter frames, so it has to come before RefreshDisplay below, which picks one
        // of them.
        counter->Init();
    }
    // Made equal first, so that the refresh draws the full count at once instead of stepping up to
    // it.
    displayedCount_ = count_;
    RefreshDisplay();
}

void TM_Stocker::Increment() {
    _autoRestockTimer = 0;
    // The last step is cut off at the capacity: with 4 in stock, a step of 3 and a capacity of 5,
    // the result is 5.
    count_ = std::min(count_ + incrementValue, maxCount);
    displayedCount_ = count_;
    ModelEvents(GetWorld()).StockerRestocked(*this);
}

void TM_Stocker::Decrement(int value) {
    // Taking from the stock restarts the restock delay, so a refill comes a full delay after the
    // last take.
    _autoRestockTimer = 0;
    count_ -= value;
    displayedCount_ = count_;
    RefreshDisplay();
    // Raised last, so listeners find the count and the display already updated.
    ModelEvents(GetWorld()).StockerDecrement(*this);
}

void TM_Stocker::SetCounter(int n) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a capacity of 5, a request for 7 gives 5 and one for -2 gives 0.
    count_ = std::clamp(n, 0, std::max(0, maxCount));
    displayedCount_ = count_;
    RefreshDisplay();
}

void TM_Stocker::RefreshDisplay() {
    const bool shown = visibleWhenEmpty || count_ > 0;
    // A refresh can arrive before Start has linked the sprite, so it is looked up on the spot in
    // that case.
    if (engine::SpriteRenderer* sprite = _spriteRenderer ? _spriteRenderer.Get() : GetGameObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetEnabled(shown && !_counterShowsImages);
    if (engine::MeshRenderer* mesh = meshRenderer.Get()) mesh->SetEnabled(shown);
    if (StockerCounter* counter = _counter.Get()) {
        // Restock flights land one by one; each landing shows one more.
        if (displayedCount_ < count_) ++displayedCount_;
        counter->Refresh(displayedCount_);
    }
}

// The worker is looked up by the role of the object's target and then kept. If the lookup finds
// nobody, or the kept worker goes away, the next call tries again. Without a target and without a
// kept worker the result is null, and the automatic restock stands still.
TM_Operative* TM_Stocker::Operative() {
    if (!_operative) {
        const OperativeTarget* target = _operativeTarget.Get();
        if (!target) return nullptr;
        _operative.Reset(LevelStaff(GetWorld()).GetOperativeByRole(static_cast<int>(target->OperativeRole())));
    }
    return _operative.Get();
}

bool TM_Stocker::AutoRestockConditionHolds() const {
    switch (autoRestockType) {
        case AutoRestockType::None: return false;
        case AutoRestockType::WhenNotFull: return count_ < maxCount;
        case AutoRestockType::WhenEmpty: return count_ == 0;
        case AutoRestockType::WhenEmptyAndNotInTray:
        case AutoRestockType::WhenEmptyAndNotInTrayAndNeverDelivered: {
            if (count_ != 0) return false;
            std::vector<Item*> items;
            for (const auto& item : _items)
                if (Item* i = item.Get()) items.push_back(i);
            // Held or about to be held (predicted) counts as in the tray.
            TM_Operative* main = LevelStaff(GetWorld()).GetOperativeByRole(static_cast<int>(TM_Operative::Role::Main));
            if (main && main->HasItemFromList(items)) return false;
            if (autoRestockType == AutoRestockType::WhenEmptyAndNotInTray) return true;
            const TM_OrderManager* orders = LevelState(GetWorld()).OrderManager();
            if (!orders) return true;
            // A single output that was delivered, or is being delivered now, is enough to stop the
            // refill.
            for (Item* item : items)
                if (Contains(orders->deliveredItems, item) || Contains(orders->currentlyDeliveringItems, item)) return false;
            return true;
        }
        // The step still goes through Increment, so whether the stock falls depends on the sign of
        // incrementValue.
        case AutoRestockType::Destock: return count_ > 0;
    }
    return false;
}

void TM_Stocker::AutoRestockStep(float dt) {
    if (!_initialized || !LevelState(GetWorld()).IsGameplayActive()) return;
    const bool holds = AutoRestockConditionHolds();
    TM_Operative* operative = Operative();
    // Leaving early here or below pauses the timer without clearing it; the time already gathered
    // counts once the condition holds again.
    if (!holds || !operative) return;
    // The worker using the stock right now keeps it from refilling under its hands.
    if (_operativeTarget && operative->currentInteractiontarget.Get() == _operativeTarget.Get()) return;
    // Tested before this frame's time is added. With a delay of 1 and frames of 0.25, a timer
    // starting at 0 fires on the fifth eligible frame. Increment clears it and the line below
    // leaves it at 0.25. A delay of 0 restocks on each eligible frame.
    if (_autoRestockTimer >= autoRestockDelay) {
        Increment();
        RefreshDisplay();
    }
    _autoRestockTimer += dt;
}

void TM_Stocker::Update() { AutoRestockStep(GetGameObject().GetWorld().GetTime().DeltaTime()); }

void StockerCounter::Init() {
    // Cleared first, so without a UI manager the list stays empty and Refresh leaves the sprite as
    // it is.
    _counterSprites.clear();
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>())
        if (const std::vector<engine::Sprite>* frames = ui->stockerCounterSprites()) _counterSprites = *frames;
    _spriteRenderer.Reset(GetGameObject().GetComponent<engine::SpriteRenderer>());
}

bool StockerCounter::IfShowsImages() const {
    return std::any_of(images.begin(), images.end(), [](const engine::Weak<engine::GameObject>& w) { return w.IsAlive(); });
}

void StockerCounter::Refresh(int count) {
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get())
        if (count >= 0 && count < static_cast<int>(_counterSprites.size())) sprite->sprite = _counterSprites[static_cast<size_t>(count)];
    if (images.empty()) return;
    // Stays -1 when no entry qualifies, which matches no index and so switches each image off
    // below.
    int shown = -1;
    if (count >= 0)
        for (int i = std::min(count, static_cast<int>(images.size()) - 1); i >= 0; --i)
            if (images[static_cast<size_t>(i)].IsAlive()) {
                shown = i;
                break;
            }
    for (size_t i = 0; i < images.size(); ++i)
        if (engine::GameObject* image = images[i].Get()) image->SetActive(static_cast<int>(i) == shown);
}

}  // namespace TimeManagement
