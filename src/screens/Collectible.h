#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/ClickCallback.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Root {

class ROOT_CollectiblesParent;
class ROOT_CollectiblesSceneManager;
class ROOT_LevelData;
class RandomObjectSpawner;
class SkinableImage;
class SkinableText;

// One purchasable item of the collectibles screen; its object's name is its id in the
// profile's purchased set. Items hang in a tree: an item is on offer once the item above it
// is bought, and may also need a completed level.
class Collectible : public engine::Component {
public:
    enum class State : int { Locked = 0, Unlocked = 1, Purchased = 2 };
    enum class OnPurchaseBehaviour : int { Show = 0, Hide = 1 };
    // An extra object shown once the item is bought.
    struct AdditionalObject {
        engine::Weak<engine::GameObject> object;
        engine::Weak<engine::Animator> _animator;
    };
    // What nothing on offer in a branch reads as.
    static constexpr int NOTHING_ON_OFFER = 999;

    // --- Scene fields ---
    std::string collectibleName;         // translation key of the title
    std::string collectibleDescription;  // translation key
    int price = 0;                       // in premium currency
    std::string requiredLevel;           // empty for none
    engine::Weak<SkinableText> priceLabel;
    engine::Weak<engine::Image> lockIcon;
    engine::Weak<SkinableImage> priceLabelBackground;
    std::vector<AdditionalObject> additionalObjects;
    OnPurchaseBehaviour onPurchaseBehaviour = OnPurchaseBehaviour::Show;
    engine::Sprite purchaseImage;  // the item's own sprite when not set

    // --- Properties ---
    const std::string& CollectibleName() const { return collectibleName; }
    const std::string& CollectibleDescription() const { return collectibleDescription; }
    int Price() const { return price; }
    const std::string& RequiredLevel() const { return requiredLevel; }
    const engine::Sprite& PurchaseImage() const { return purchaseImage; }
    // The id: the object's name.
    std::string Id() const { return {}; }  // TODO(collect)
    bool RequiredLevelComplete() const { return false; }  // TODO(collect)
    bool IsAffordable() const { return false; }  // TODO(collect)
    bool CanBePurchased() const { return false; }  // TODO(collect)
    bool Purchased() const { return false; }  // TODO(collect)
    bool BranchPurchased() const { return false; }  // TODO(collect)
    // The lowest price on offer in this branch; NOTHING_ON_OFFER when nothing is.
    int CheapestUnlockedInBranch() const { return NOTHING_ON_OFFER; }  // TODO(collect)
    State state() const { return state_; }
    const std::vector<engine::Weak<Collectible>>& Children() const { return _childrenCollectibles; }
    engine::GameObject* TapArea() const { return nullptr; }  // TODO(collect)

    // --- Operations ---
    // Rebuilds this item's view of the tree below it (children, tap area, parent).
    void Init(ROOT_CollectiblesSceneManager* collectiblesSceneManager) { (void)collectiblesSceneManager; }  // TODO(collect)
    void UpdateState(State parentState, bool allowRandomObjects, bool withReset) {
        (void)parentState, (void)allowRandomObjects, (void)withReset;  // TODO(collect)
    }
    void SetState(State parentState) { (void)parentState; }  // TODO(collect)
    void ResetAnimation() {}  // TODO(collect)
    void ShowAsLocked() {}  // TODO(collect)
    void ShowAsUnlocked() {}  // TODO(collect)
    void ShowAsPurchased(bool allowRandomObjects) { (void)allowRandomObjects; }  // TODO(collect)
    void UpdatePriceLabel() {}  // TODO(collect)
    void ShowAdditionalObjects(bool instant) { (void)instant; }  // TODO(collect)
    void HideAdditionalObjects() {}  // TODO(collect)
    void SpawnRandomObjects() {}  // TODO(collect)
    void HideRandomObjects() {}  // TODO(collect)
    // A tap: the purchase popup for this item, unless the scene's blocker is up.
    void OpenPurchasePopup() {}  // TODO(collect)
    // The success of a purchase: recorded, saved, animated, prices refreshed.
    void Purchase() {}  // TODO(collect)
    void OnPurchaseAnimationEnd() {}  // TODO(collect)
    void Unlock() {}  // TODO(collect)
    void OnUnlockAnimationEnd() {}  // TODO(collect)

private:
    std::vector<engine::Weak<Collectible>> _childrenCollectibles;
    const ROOT_LevelData* _requiredRootLevelData = nullptr;
    State state_ = State::Locked;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
    engine::Weak<engine::Animator> _animator;
    engine::Weak<RandomObjectSpawner> _randomObjectSpawner;
    engine::Weak<ClickCallback> _clickCallback;
    engine::Weak<ROOT_CollectiblesParent> _root;
    engine::Weak<ROOT_CollectiblesSceneManager> _collectiblesSceneManager;
    ClickCallback::Action tapAction_;
    engine::Weak<ClickCallback> tapActionOn_;
    bool purchasing_ = false;
};

}  // namespace Root
