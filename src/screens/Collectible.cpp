/*
 * Runs one buyable item in a tree where buying an item puts its children on offer. Init links the
 * item to its parts and its child items, and has to run before the rest. UpdateState then walks
 * from parent to child, deriving each state from the profile's purchases and the parent's state,
 * and sets the looks. A tap on an unlocked item opens the purchase popup; its confirmation goes
 * through the purchase manager to Purchase, which records the item and sets off the unlocking of
 * its children.
 */
#include "screens/Collectible.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_PurchaseManager.h"
#include "screens/CollectiblesMenu.h"
#include "screens/RandomObjectSpawner.h"
#include "screens/ROOT_CollectiblesParent.h"
#include "screens/ROOT_CollectiblesSceneManager.h"
#include "screens/ROOT_PurchasePopup.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableText.h"

namespace Root {

namespace {

// These must match the trigger names in the animators. "unlock" and "purchase" are set when the
// change happens, "unlocked" and "purchased" when an item is merely shown in that state.
constexpr const char* kUnlock = "unlock";
constexpr const char* kUnlocked = "unlocked";
constexpr const char* kPurchased = "purchased";
constexpr const char* kPurchase = "purchase";
constexpr const char* kReset = "reset";
// The last two go to the additional objects' animators: "skip" for showing them at once, "animate"
// for a fresh purchase.
constexpr const char* kSkip = "skip";
constexpr const char* kAnimate = "animate";

// The scene's answer buttons may have closed it already.
void ClosePopup(Popup* popup) {
    if (popup && popup->IsOpen() && !popup->IsClosing()) popup->Close();
}

void SetTrigger(engine::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

// --- Properties ---

std::string Collectible::Id() const { return gameObject()->Name(); }

// An empty requirement is always met. Otherwise only a record that is found and not completed
// gives false.
bool Collectible::RequiredLevelComplete() const {
    if (requiredLevel.empty()) return true;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_LevelData* record = profile ? profile->GetLevelData(requiredLevel) : nullptr;
    return !record || record->completed;
}

// A balance equal to the price is enough: at a price of 50, a balance of 50 passes and 49 does
// not.
bool Collectible::IsAffordable() const { return ROOT_CurrencyCanvas::PremiumBalance() >= price; }

bool Collectible::CanBePurchased() const { return IsAffordable() && RequiredLevelComplete(); }

// Asks the profile, where purchases are stored under the object's name. Renaming the object in the
// scene therefore cuts it off from a purchase already saved.
bool Collectible::Purchased() const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return profile && profile->GetPurchasedCollectibles().Contains(Id());
}

bool Collectible::BranchPurchased() const {
    if (!Purchased()) return false;
    // An item without children is decided by its own purchase, as all_of is true for an empty
    // list. Children that no longer exist do not hold the branch back.
    return std::all_of(_childrenCollectibles.begin(), _childrenCollectibles.end(), [](const engine::Weak<Collectible>& c) {
        return !c.Get() || c->BranchPurchased();
    });
}

int Collectible::CheapestUnlockedInBranch() const {
    // An item on offer answers with its own price and a locked one with nothing; only a bought
    // item passes the question on to its children.
    if (state_ == State::Unlocked) return price;
    if (state_ == State::Locked) return NOTHING_ON_OFFER;
    int cheapest = NOTHING_ON_OFFER;
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) {
            const int offer = c->CheapestUnlockedInBranch();
            if (offer >= 0) cheapest = std::min(cheapest, offer);
        }
    return cheapest;
}

engine::GameObject* Collectible::TapArea() const {
    ClickCallback* callback = _clickCallback.Get();
    return callback ? callback->gameObject() : nullptr;
}

// --- Building the tree ---

bool Collectible::Init(ROOT_CollectiblesSceneManager* collectiblesSceneManager) {
    // Init can run again on the same item, so each reference is looked up anew and the list of
    // children is rebuilt from empty.
    _collectiblesSceneManager.Reset(collectiblesSceneManager);
    engine::GameObject& self = GetGameObject();
    _spriteRenderer.Reset(self.GetComponent<engine::SpriteRenderer>());
    _image.Reset(self.GetComponent<engine::Image>());
    _randomObjectSpawner.Reset(self.GetComponent<RandomObjectSpawner>());
    _animator.Reset(self.GetComponent<engine::Animator>());
    // An image assigned in the scene is kept; otherwise the item's own picture is used, from the
    // sprite renderer before the UI image.
    if (purchaseImage.Empty()) {
        if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) purchaseImage = sprite->sprite;
        else if (engine::Image* image = _image.Get()) purchaseImage = image->sprite;
    }
    // The search starts at the parent object, so a collectibles parent on this very object is not
    // taken as its root.
    _root.Reset(self.Parent() ? self.Parent()->GetComponentInParent<ROOT_CollectiblesParent>(true) : nullptr);
    if (!_root) {
        ROOT_DebugManager::LogError("Collectible " + Id() + " has no collectibles parent above it; it is left out.");
        self.SetActive(false);
        return false;
    }
    _childrenCollectibles.clear();
    ClickCallback* tapArea = nullptr;
    for (const auto& child : self.Children()) {
        if (Collectible* collectible = child->GetComponent<Collectible>()) {
            // A child whose Init fails is not listed, so the later walks through the tree pass
            // over it and everything below it.
            if (collectible->Init(collectiblesSceneManager)) _childrenCollectibles.emplace_back(collectible);
        } else if (ClickCallback* callback = child->GetComponent<ClickCallback>()) {
            // With several such children the last one becomes the tap area. A child that is itself
            // a collectible is never used as one.
            tapArea = callback;
        }
    }
    // RegisterTap returns at once when there is no tap area, so an action left on the former one
    // has to be removed here.
    if (!tapArea && tapActionOn_) UnregisterTap();
    _clickCallback.Reset(tapArea);
    if (!tapArea) ROOT_DebugManager::LogError("Collectible " + Id() + " has no tap area (a child with a click callback).");
    for (AdditionalObject& extra : additionalObjects)
        if (engine::GameObject* object = extra.object.Get()) extra._animator.Reset(object->GetComponent<engine::Animator>());
    // This copy of the profile's answer makes a later Purchase call on a bought item do nothing.
    purchased_ = Purchased();
    if (purchased_) UnregisterTap();
    else RegisterTap();
    // All random objects start hidden; ShowAsPurchased brings back the picked ones when it is
    // allowed to.
    HideRandomObjects();
    return true;
}

void Collectible::RegisterTap() {
    ClickCallback* callback = _clickCallback.Get();
    if (!callback) return;
    // Init runs on every refresh; one tap must still open one popup.
    if (tapActionOn_.Get() != callback) {
        // This also drops the button subscription, so the button part below subscribes again for
        // the new tap area.
        UnregisterTap();
        // The callback may outlive the item, so the action holds a weak reference and does nothing
        // once the item is gone.
        engine::Weak<Collectible> self(this);
        tapAction_ = ClickCallback::MakeAction([self] {
            if (Collectible* c = self.Get()) c->OpenPurchasePopup();
        });
        callback->AddAction(ActionButtonEventType::ButtonDown, tapAction_);
        tapActionOn_.Reset(callback);
    }
    engine::Button* button = callback->gameObject()->GetComponent<engine::Button>();
    if (button && tapButton_.Get() != button) {
        if (engine::Button* old = tapButton_.Get()) old->onClick.Remove(tapButtonSubscription_);
        engine::Weak<ClickCallback> target(callback);
        // A button click is passed on as ButtonDown, so it runs the same action as a tap on the
        // area.
        tapButtonSubscription_ = button->onClick.Add(this, [target] {
            if (ClickCallback* c = target.Get()) c->Click(ActionButtonEventType::ButtonDown, {});
        });
        tapButton_.Reset(button);
    }
}

// Can be called with nothing registered, as Init does for bought items: the references are then
// empty and the fields are just cleared.
void Collectible::UnregisterTap() {
    if (ClickCallback* callback = tapActionOn_.Get()) callback->RemoveAction(ActionButtonEventType::ButtonDown, tapAction_);
    tapActionOn_.Reset(nullptr);
    tapAction_.reset();
    if (engine::Button* button = tapButton_.Get()) button->onClick.Remove(tapButtonSubscription_);
    tapButton_.Reset(nullptr);
    tapButtonSubscription_ = {};
}

// --- States and looks ---

void Collectible::SetState(State parentState) {
    // A recorded purchase outranks the parent's state. Otherwise a Purchased parent makes the item
    // Unlocked, and any other parent leaves it Locked. In an unbought chain below a bought item,
    // only the first one is therefore on offer.
    if (Purchased()) {
        state_ = State::Purchased;
    } else if (parentState == State::Purchased) {
        state_ = State::Unlocked;
        UpdatePriceLabel();
    } else {
        state_ = State::Locked;
    }
}

// Recomputes states down the branch without touching animators, sprites or tap areas, unlike
// UpdateState. Only price labels may change along the way, through SetState.
void Collectible::RefreshStates(State parentState) {
    SetState(parentState);
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) c->RefreshStates(state_);
}

void Collectible::UpdateState(State parentState, bool allowRandomObjects, bool withReset) {
    SetState(parentState);
    // The reset goes out before the trigger of the new state, which would otherwise be followed by
    // a reset.
    if (withReset) ResetAnimation();
    switch (state_) {
        case State::Locked: ShowAsLocked(); break;
        case State::Unlocked: ShowAsUnlocked(); break;
        case State::Purchased: ShowAsPurchased(allowRandomObjects); break;
    }
    // Children receive the state just computed, so the parent has to be settled first.
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) c->UpdateState(state_, allowRandomObjects, withReset);
}

void Collectible::ResetAnimation() { SetTrigger(_animator.Get(), kReset); }

void Collectible::SetSpriteVisible(bool visible) {
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(visible);
    if (engine::Image* image = _image.Get()) image->SetEnabled(visible);
}

void Collectible::SetTapAreaActive(bool active) {
    if (engine::GameObject* tap = TapArea()) tap->SetActive(active);
}

void Collectible::ShowAsLocked() {
    if (!_animator) {
        // An item that hides when bought is visible until then, and one that shows when bought is
        // invisible until then. ShowAsPurchased makes the opposite choice.
        SetSpriteVisible(onPurchaseBehaviour == OnPurchaseBehaviour::Hide);
        SetTapAreaActive(false);
    }
    HideAdditionalObjects();
}

void Collectible::ShowAsUnlocked() {
    if (engine::Animator* animator = _animator.Get()) {
        // With an animator the looks are left to its clips, so neither the sprite nor the tap area
        // is switched here.
        animator->SetTrigger(kUnlocked);
    } else {
        SetSpriteVisible(onPurchaseBehaviour == OnPurchaseBehaviour::Hide);
        SetTapAreaActive(true);
    }
    HideAdditionalObjects();
}

void Collectible::ShowAsPurchased(bool allowRandomObjects) {
    if (allowRandomObjects) SpawnRandomObjects();
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(kPurchased);
    } else {
        SetTapAreaActive(false);
        SetSpriteVisible(onPurchaseBehaviour == OnPurchaseBehaviour::Show);
    }
    ShowAdditionalObjects(true);
}

// Covers the whole branch, because one purchase changes the balance that every label below is
// judged by.
void Collectible::UpdatePriceLabel() {
    const bool levelComplete = RequiredLevelComplete();
    const bool affordable = IsAffordable();
    // Lock and price exclude each other: until the required level is complete the lock stands in
    // for the price.
    if (engine::Image* lock = lockIcon.Get()) lock->gameObject()->SetActive(!levelComplete);
    if (SkinableText* label = priceLabel.Get()) {
        label->gameObject()->SetActive(levelComplete);
        label->text = std::to_string(price);
        const TextSkinType skin = affordable ? TextSkinType::CollectibleSignPriceCanPurchase
                                             : TextSkinType::CollectibleSignPriceCannotPurchase;
        if (label->skinType != skin) {
            label->skinType = skin;
            label->UIGameSkin();
        }
    }
    if (SkinableImage* background = priceLabelBackground.Get()) {
        // The background needs both the balance and the level. An affordable item with an
        // unfinished level gets the affordable text skin on its hidden label, but the background
        // for one that cannot be bought.
        const ImageSkinType skin = affordable && levelComplete ? ImageSkinType::CollectiblesCostBackgroundCanPurchase
                                                               : ImageSkinType::CollectiblesCostBackgroundCannotPurchase;
        if (background->skinType != skin) {
            background->skinType = skin;
            background->UIGameSkin();
        }
    }
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) c->UpdatePriceLabel();
}

void Collectible::ShowAdditionalObjects(bool instant) {
    for (AdditionalObject& extra : additionalObjects) {
        engine::GameObject* object = extra.object.Get();
        if (!object) continue;
        // Switched on before the trigger is set, so that the trigger goes to an active object.
        object->SetActive(true);
        SetTrigger(extra._animator.Get(), instant ? kSkip : kAnimate);
    }
}

void Collectible::HideAdditionalObjects() {
    for (AdditionalObject& extra : additionalObjects)
        if (engine::GameObject* object = extra.object.Get()) object->SetActive(false);
}

void Collectible::SpawnRandomObjects() {
    RandomObjectSpawner* spawner = _randomObjectSpawner.Get();
    ROOT_CollectiblesParent* root = _root.Get();
    if (!spawner || !root) return;
    // The roll is kept on the root, so all spawners under the same root are handed the same one.
    for (RandomObjectSpawner::RandomObject& picked : spawner->GetRandomObjects(root->rolledRandomObjects))
        if (engine::GameObject* object = picked.object.Get()) object->SetActive(true);
}

void Collectible::HideRandomObjects() {
    if (RandomObjectSpawner* spawner = _randomObjectSpawner.Get())
        for (const RandomObjectSpawner::RandomObject& entry : spawner->randomObjects)
            if (engine::GameObject* object = entry.object.Get()) object->SetActive(false);
}

// --- Buying ---

void Collectible::OpenPurchasePopup() {
    ROOT_CollectiblesSceneManager* scene = _collectiblesSceneManager.Get();
    // While the scene has its buttons blocked, a tap is ignored before anything else is looked at.
    if (scene && scene->CollectiblesButtonsBlocker()) return;
    // Only an item on offer is sold; a tap on one still locked or bought does nothing.
    if (state_ != State::Unlocked || Purchased()) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    auto* popup = ui ? dynamic_cast<ROOT_PurchasePopup*>(ui->PurchasePopup.Get()) : nullptr;
    if (!popup) {
        ROOT_DebugManager::LogError("Collectible " + Id() + ": the UI manager has no purchase popup to offer it in.");
        return;
    }
    // A popup that is already open keeps its current offer; a second tap must not replace its
    // callbacks.
    if (popup->IsOpen()) return;
    engine::Weak<Collectible> self(this);
    engine::Weak<ROOT_PurchasePopup> offer(popup);
    // Id and price are copied for the callbacks: the log lines can still name an item that is
    // gone, and the cost charged is the one at the time of the offer.
    const std::string id = Id();
    const int cost = price;
    popup->Open(
        this,
        [self, offer, id, cost] {
            ClosePopup(offer.Get());
            // Input goes back to the screen, whose default selectable the purchase then selects.
            if (InputManager* input = Reach<InputManager>()) input->ReturnToPreviousView();
            // The popup's button is off for an item whose level is not done; a press that gets
            // through anyway still buys nothing.
            Collectible* item = self.Get();
            if (!item || !item->RequiredLevelComplete()) {
                ROOT_DebugManager::LogWarning("Collectible " + id + " needs its level completed first; it is not bought.");
                return;
            }
            ROOT_PurchaseManager* purchases = Reach<ROOT_PurchaseManager>();
            if (!purchases) {
                ROOT_DebugManager::LogError("Collectible " + id + ": there is no purchase manager to buy it with.");
                return;
            }
            // Purchase runs from the purchase manager's callback, not straight from the popup, and
            // is skipped if the item has gone by then.
            purchases->PurchaseCollectible(ROOT_PurchaseManager::COLLECTIBLE_TYPE, id, cost, [self] {
                if (Collectible* c = self.Get()) c->Purchase();
            }, nullptr);
        },
        [offer] { ClosePopup(offer.Get()); },
        false);
}

void Collectible::Purchase() {
    // Lets the steps below run once only, even if the callback comes twice.
    if (purchased_) return;
    purchased_ = true;
    // Each way of using the tap area is switched off separately: the collider, the selectable and
    // the button. A part that is missing is skipped.
    if (engine::GameObject* tap = TapArea()) {
        if (engine::Collider2D* collider = tap->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        if (SelectableObject* selectable = tap->GetComponent<SelectableObject>()) selectable->SetEnabled(false);
        if (engine::Button* button = tap->GetComponent<engine::Button>()) button->interactable = false;
    }
    UnregisterTap();
    ROOT_CollectiblesSceneManager* scene = _collectiblesSceneManager.Get();
    if (CollectiblesMenu* menu = scene ? scene->Menu() : nullptr) menu->UpdateCoinsCountFromSave();
    // Recorded before the children are unlocked and the states refreshed, because SetState and
    // BranchPurchased read the purchase back from the profile.
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->PurchaseCollectible(Id());
    ShowAdditionalObjects(false);
    // Without an animator there is no clip to wait for, so the closing steps follow at once, still
    // before the refresh below.
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kPurchase);
    else OnPurchaseAnimationEnd();
    if (ROOT_CollectiblesParent* root = _root.Get()) {
        // The cheapest offer counts what this purchase put on offer below it.
        RefreshStates(State::Purchased);
        root->UpdateCheapestUnlockedPrice();
        root->UpdatePriceLabels();
    }
    // The bought item's tap area can no longer be selected, so the selection moves to the current
    // view's default.
    if (InputManager* input = Reach<InputManager>())
        if (InputView* view = input->CurrentView.Get()) input->SetSelectableObject(view->GetDefaultSelectableObject());
}

void Collectible::OnPurchaseAnimationEnd() {
    // Children without an animator finish unlocking inside this loop, so their unlock events go
    // out before this item's purchase event.
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) c->Unlock();
    ROOT_CollectiblesParent* root = _root.Get();
    const engine::Scene* scene = GetGameObject().GetScene();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>())
        hub->OnCollectiblePurchased(this, root && root->AllCollectiblesPurchased(), scene ? scene->Name() : std::string());
    // Random objects are not spawned on a fresh purchase; they appear only through an UpdateState
    // that allows them.
    ShowAsPurchased(false);
}

// Plays the unlocking if there is an animator; otherwise the item goes straight to its final
// state.
void Collectible::Unlock() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kUnlock);
    else OnUnlockAnimationEnd();
}

void Collectible::OnUnlockAnimationEnd() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnCollectibleUnlocked(Id());
    // A child may have been bought already, in which case it stays Purchased and is not repainted
    // as an item on offer.
    state_ = Purchased() ? State::Purchased : State::Unlocked;
    if (state_ == State::Unlocked) {
        UpdatePriceLabel();
        ShowAsUnlocked();
    }
}

}  // namespace Root
