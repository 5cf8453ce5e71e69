#pragma once
#include "engine/core/Weak.h"
#include "ui/ROOT_CoinsLabelMenu.h"

namespace Root {

class ROOT_CollectiblesParent;

// The collectibles screen's menu: the premium balance and the back button to the map.
class CollectiblesMenu : public ROOT_CoinsLabelMenu {
public:
    void Awake() override {}  // TODO(collect)
    void Init() override { ROOT_CoinsLabelMenu::Init(); }  // TODO(collect)
    void Enable() override { ROOT_CoinsLabelMenu::Enable(); }  // TODO(collect)
    using Menu::Enable;

protected:
    // Fades out, rebuilds the tree and pops the collectibles state.
    void OnBackButtonClick() override {}  // TODO(collect)

private:
    engine::Weak<ROOT_CollectiblesParent> _collectiblesParent;
};

}  // namespace Root
