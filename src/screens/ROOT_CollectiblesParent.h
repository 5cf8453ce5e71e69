#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class Collectible;
class ROOT_CollectiblesSceneManager;

// The object above the top-level collectibles: it rebuilds the tree from the profile each time
// it wakes, is enabled or disabled, and keeps the cheapest price on offer in the profile.
class ROOT_CollectiblesParent : public engine::Component {
public:
    // Names of random decorations already shown under this parent.
    std::vector<std::string> rolledRandomObjects;

    // Shows its own parent, finds the scene manager, puts the camera on the menu view and
    // builds the tree; enabling and disabling rebuild it.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every top-level item's branch is bought.
    bool AllCollectiblesPurchased() const;
    virtual void RefreshCollectiblesChildren();
    // Top-level items are on offer unless bought; then the cheapest price.
    void UpdateState();
    // The lowest price on offer across every top-level branch, into the profile.
    void UpdateCheapestUnlockedPrice();
    void UpdatePriceLabels();
    const std::vector<engine::Weak<Collectible>>& Children() const { return _childrenCollectibles; }
    ROOT_CollectiblesSceneManager* SceneManager() const { return _collectiblesSceneManager.Get(); }

private:
    void Rebuild();

    std::vector<engine::Weak<Collectible>> _childrenCollectibles;
    engine::Weak<ROOT_CollectiblesSceneManager> _collectiblesSceneManager;
};

}  // namespace Root
