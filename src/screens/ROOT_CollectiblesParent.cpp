/*
 * Keeps the list of top-level collectibles in step with the object's direct children. Awake finds
 * the scene manager that is handed to each item's Init, and enabling or disabling runs Rebuild,
 * which refreshes the list before updating state over it. The outcome reaches the rest of the game
 * as the cheapest price, stored in the player profile.
 */
#include "screens/ROOT_CollectiblesParent.h"

#include <algorithm>

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/Collectible.h"
#include "screens/ROOT_CollectiblesSceneManager.h"

namespace Root {

void ROOT_CollectiblesParent::Awake() {
    if (engine::GameObject* parent = GetGameObject().Parent()) parent->SetActive(true);
    if (engine::World* world = engine::World::CurrentOrNull())
        _collectiblesSceneManager.Reset(world->FindObjectOfType<ROOT_CollectiblesSceneManager>(true));
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>()) cameras->InitMenuCalculation(true);
    rolledRandomObjects.clear();
}

// The first OnEnable follows Awake, so the tree is built there the first time too.
void ROOT_CollectiblesParent::OnEnable() { Rebuild(); }

void ROOT_CollectiblesParent::OnDisable() { Rebuild(); }

void ROOT_CollectiblesParent::Rebuild() {
    RefreshCollectiblesChildren();
    UpdateState();
}

bool ROOT_CollectiblesParent::AllCollectiblesPurchased() const {
    // Expired handles count as purchased, and so does an empty list: all_of over no items is true.
    return std::all_of(_childrenCollectibles.begin(), _childrenCollectibles.end(), [](const engine::Weak<Collectible>& c) {
        return !c.Get() || c->BranchPurchased();
    });
}

void ROOT_CollectiblesParent::RefreshCollectiblesChildren() {
    _childrenCollectibles.clear();
    // Direct children only; an item whose Init returns false is left out of state, price and label
    // updates.
    for (const auto& child : GetGameObject().Children())
        if (Collectible* collectible = child->GetComponent<Collectible>())
            if (collectible->Init(_collectiblesSceneManager.Get())) _childrenCollectibles.emplace_back(collectible);
}

void ROOT_CollectiblesParent::UpdateState() {
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) c->UpdateState(Collectible::State::Purchased, false, true);
    // Comes after the loop so that prices are read from items whose state is already updated.
    UpdateCheapestUnlockedPrice();
}

void ROOT_CollectiblesParent::UpdateCheapestUnlockedPrice() {
    // With no items the price already in the profile is left alone, rather than overwritten with
    // NOTHING_ON_OFFER.
    if (_childrenCollectibles.empty()) return;
    // Every branch counts: what is on offer in a later branch is on offer too.
    int cheapest = Collectible::NOTHING_ON_OFFER;
    // Branches offering 300 and 120 give 120; this relies on NOTHING_ON_OFFER being larger than
    // any real price.
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) cheapest = std::min(cheapest, c->CheapestUnlockedInBranch());
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCheapestCollectiblePrice(cheapest);
}

void ROOT_CollectiblesParent::UpdatePriceLabels() {
    for (const auto& child : _childrenCollectibles)
        if (Collectible* c = child.Get()) c->UpdatePriceLabel();
}

}  // namespace Root
