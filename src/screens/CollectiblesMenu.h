#pragma once
#include "engine/core/Weak.h"
#include "ui/ROOT_CoinsLabelMenu.h"

namespace Root {

class ROOT_CollectiblesParent;

// The collectibles screen's menu: the premium balance and the back button to the map.
class CollectiblesMenu : public ROOT_CoinsLabelMenu {
public:
    void Awake() override;
    // The back-button menu's init, then the balance from the save.
    void Init() override;
    // Enabled, then every selectable under the collectibles parent joins the view's slots.
    void Enable() override;
    using Menu::Enable;
    ROOT_CollectiblesParent* CollectiblesParent();

protected:
    // Rebuilds the tree and leaves the screen through the back key's road: the collectibles
    // state pops behind its fade.
    void OnBackButtonClick() override;

private:
    engine::Weak<ROOT_CollectiblesParent> _collectiblesParent;
};

}  // namespace Root
