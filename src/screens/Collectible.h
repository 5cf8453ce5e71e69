#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/ClickCallback.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Root {

class ROOT_CollectiblesParent;
class ROOT_CollectiblesSceneManager;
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
    std::string Id() const;
    // No required level, or its saved record (read from the selected slot each time) is
    // completed; a level without a record counts as complete.
    bool RequiredLevelComplete() const;
    bool IsAffordable() const;
    bool CanBePurchased() const;
    bool Purchased() const;
    // This item and every item below it are bought.
    bool BranchPurchased() const;
    // The lowest price on offer in this branch; NOTHING_ON_OFFER when nothing is.
    int CheapestUnlockedInBranch() const;
    State state() const { return state_; }
    const std::vector<engine::Weak<Collectible>>& Children() const { return _childrenCollectibles; }
    // The last direct child with a click callback that is not itself a collectible.
    engine::GameObject* TapArea() const;
    ROOT_CollectiblesParent* Root() const { return _root.Get(); }

    // --- Operations ---
    // Rebuilds this item's view of the tree below it (children, tap area, parent). False, with
    // a report, when no collectibles parent stands above it: the item is then left out.
    bool Init(ROOT_CollectiblesSceneManager* collectiblesSceneManager);
    // The state from the profile and the parent's state, shown, then the same below.
    void UpdateState(State parentState, bool allowRandomObjects, bool withReset);
    void SetState(State parentState);
    // The states of this branch from the profile, without touching its looks.
    void RefreshStates(State parentState);
    void ResetAnimation();
    void ShowAsLocked();
    void ShowAsUnlocked();
    void ShowAsPurchased(bool allowRandomObjects);
    void UpdatePriceLabel();
    void ShowAdditionalObjects(bool instant);
    void HideAdditionalObjects();
    void SpawnRandomObjects();
    void HideRandomObjects();
    // A tap: the purchase popup for this item, unless the scene's blocker is up or the item is
    // not on offer.
    void OpenPurchasePopup();
    // The success of a purchase: recorded, saved, animated, prices refreshed. Once per item.
    void Purchase();
    void OnPurchaseAnimationEnd();
    void Unlock();
    void OnUnlockAnimationEnd();

private:
    // Shows or hides the item's own picture, a world sprite or a UI image.
    void SetSpriteVisible(bool visible);
    void SetTapAreaActive(bool active);
    void RegisterTap();
    void UnregisterTap();

    std::vector<engine::Weak<Collectible>> _childrenCollectibles;
    State state_ = State::Locked;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
    engine::Weak<engine::Image> _image;
    engine::Weak<engine::Animator> _animator;
    engine::Weak<RandomObjectSpawner> _randomObjectSpawner;
    engine::Weak<ClickCallback> _clickCallback;
    engine::Weak<ROOT_CollectiblesParent> _root;
    engine::Weak<ROOT_CollectiblesSceneManager> _collectiblesSceneManager;
    ClickCallback::Action tapAction_;
    engine::Weak<ClickCallback> tapActionOn_;
    // A UI tap area's button presses its click callback.
    engine::Weak<engine::Button> tapButton_;
    engine::Subscription tapButtonSubscription_;
    bool purchased_ = false;
};

}  // namespace Root
