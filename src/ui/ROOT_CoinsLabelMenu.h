#pragma once
#include <functional>

#include "engine/core/Weak.h"
#include "ui/ROOT_BackButtonMenu.h"

namespace Root {

class Text;

// A back-button menu that shows the player's premium currency. The collectibles and story
// achievements menus derive from it and say what the back button does.
class ROOT_CoinsLabelMenu : public ROOT_BackButtonMenu {
public:
    engine::Weak<Text> coinsCount;

    void UpdateCoinsCountFromSave();
    void UpdateCoinsCount(int count);
    // The menu goes away and its back button works again the next time it shows.
    void Disable(std::function<void()> onFinish = nullptr) override;
};

}  // namespace Root
