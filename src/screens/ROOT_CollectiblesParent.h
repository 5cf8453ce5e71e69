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

    void Awake() override {}  // TODO(collect)
    void OnEnable() override {}  // TODO(collect)
    void OnDisable() override {}  // TODO(collect)

    // Every top-level item's branch is bought.
    bool AllCollectiblesPurchased() const { return false; }  // TODO(collect)
    virtual void RefreshCollectiblesChildren() {}  // TODO(collect)
    void UpdateState() {}  // TODO(collect)
    // The lowest price on offer across every top-level branch, into the profile.
    void UpdateCheapestUnlockedPrice() {}  // TODO(collect)
    void UpdatePriceLabels() {}  // TODO(collect)
    const std::vector<engine::Weak<Collectible>>& Children() const { return _childrenCollectibles; }
    ROOT_CollectiblesSceneManager* SceneManager() const { return _collectiblesSceneManager.Get(); }

private:
    std::vector<engine::Weak<Collectible>> _childrenCollectibles;
    engine::Weak<ROOT_CollectiblesSceneManager> _collectiblesSceneManager;
};

}  // namespace Root
