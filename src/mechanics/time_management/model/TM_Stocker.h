#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace TimeManagement {

class Item;
class ItemMaker;
class OperativeTarget;
class StockerCounter;
class TM_Operative;

// A countable stock at an item source: the maker on the same object takes from it,
// restocking makers or a timer refill it.
class TM_Stocker : public engine::Component {
public:
    enum class AutoRestockType {
        None = 0,
        WhenNotFull = 1,
        WhenEmpty = 2,
        WhenEmptyAndNotInTray = 3,
        WhenEmptyAndNotInTrayAndNeverDelivered = 4,
        Destock = 5
    };

    int incrementValue = 1;
    // A restock shows one flying item per unit added, else one.
    bool flyingItemsCountDependentOnIncrement = true;
    float flyingItemDelay = 0.1f;
    int initialCount = 3;
    int maxCount = 5;
    bool autoScheduleRestock = false;
    bool visibleWhenEmpty = true;
    AutoRestockType autoRestockType = AutoRestockType::None;
    float autoRestockDelay = 0;
    float _autoRestockTimer = 0;
    // Optional 3-D look of the stock; shown like the sprite.
    engine::Weak<engine::MeshRenderer> meshRenderer;
    // Makers that refill this stock; they pulse and blink when it runs out.
    std::vector<engine::Weak<ItemMaker>> restockers;

    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }
    // Lags behind Count while restock items are still flying in.
    int DisplayedCount() const { return displayedCount_; }
    void SetDisplayedCount(int count) { displayedCount_ = count; }
    int MaxCount() const { return maxCount; }
    bool AutoScheduleRestock() const { return autoScheduleRestock; }
    AutoRestockType RestockType() const { return autoRestockType; }
    bool IsDestock() const { return autoRestockType == AutoRestockType::Destock; }
    bool IsFull() const { return count_ >= maxCount; }
    const std::vector<engine::Weak<ItemMaker>>& Restockers() const { return restockers; }
    bool Initialized() const { return _initialized; }
    // The distinct outputs of the object's maker, in recipe order.
    const std::vector<engine::Weak<Item>>& Items() const { return _items; }
    StockerCounter* Counter() const { return _counter.Get(); }

    // Finds the sprite, counter, maker and worker target of the object; an initial count
    // outside 0..maxCount is reported and corrected.
    void Start() override;
    // Every level preparation and reset: the capacity is the scene's maxCount plus the
    // balance value "restockExtraCapacity" (added once, however often the level resets),
    // then the initial count and the display.
    virtual void Init();
    // Adds incrementValue up to maxCount and raises StockerRestocked; the caller refreshes
    // the display.
    void Increment();
    // Takes value off (no lower bound: callers check the count), refreshes, raises
    // StockerDecrement.
    void Decrement(int value);
    // Count and displayed count become n kept between 0 and maxCount; the display follows.
    // Raises nothing.
    void SetCounter(int n);
    // Sprite and mesh follow the stock; the counter's shown number rises by one step
    // towards Count.
    void RefreshDisplay();
    void RefreshDisplay(int ignoredIncrement) {
        (void)ignoredIncrement;
        RefreshDisplay();
    }
    void SetMaxCount(int n) { maxCount = n; }
    void SetInitialCount(int n) { initialCount = n; }
    // The automatic restock; see AutoRestockStep.
    void Update() override;
    // One frame of the automatic restock with frame time dt.
    void AutoRestockStep(float dt);
    // Whether the restock type's condition holds now (the worker's state aside).
    bool AutoRestockConditionHolds() const;

    bool _counterShowsImages = false;
    bool _initialized = false;

private:
    TM_Operative* Operative();

    engine::Weak<StockerCounter> _counter;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::Weak<Item>> _items;
    engine::Weak<OperativeTarget> _operativeTarget;
    engine::Weak<TM_Operative> _operative;
    engine::Weak<ItemMaker> _itemMaker;
    // The scene's capacity before the extra capacity; taken at the first Init.
    int baseMaxCount_ = 0;
    bool baseMaxCountTaken_ = false;
    bool started_ = false;
    int count_ = 0;
    int displayedCount_ = 0;
};

// Shows a stock's count as a frame of the skin's counter sprites or as one of several
// image objects.
class StockerCounter : public engine::Component {
public:
    std::vector<engine::Weak<engine::GameObject>> images;
    std::vector<engine::Sprite> _counterSprites;

    // The skin's counter frames and the own sprite renderer.
    void Init();
    // True when any image entry is set.
    bool IfShowsImages() const;
    // The frame count (when in range) and exactly one image: the one at min(count, last),
    // falling back to the nearest lower set entry; a negative count hides them all.
    void Refresh(int count);

private:
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace TimeManagement
