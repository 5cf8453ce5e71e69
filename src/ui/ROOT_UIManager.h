#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace Root {

class ConfirmationPopup;
class DownloadManagerPopup;
class LoadingDim;
class LoadingMenu;
class Menu;

// The UI manager. Its popups and curtain animation come with the UI toolkit; for now the
// curtain is a value that fades take at once. It keeps the menus, the current one, and the
// two loading screens.
class ROOT_UIManager : public engine::Component {
public:
    float curtainOpacity = 0;
    bool curtainShown = false;
    // Made on first use when the scene has none (ui/DownloadViews).
    engine::Weak<ConfirmationPopup> confirmationPopup;
    engine::Weak<DownloadManagerPopup> downloadPopup;

    // Scene fields.
    engine::Weak<LoadingMenu> loadingMenu;
    engine::Weak<LoadingDim> loadingDim;
    // The dim is shown beside this object's parent's children, last, so it covers them.
    engine::Weak<engine::GameObject> UITutorialBubbleCanvas;
    engine::Weak<engine::GameObject> currencyCanvas;  // may be absent
    std::vector<engine::Weak<Menu>> menus;            // the registered menus

    // The UI manager of the loaded scenes; null when none.
    static ROOT_UIManager* Current();

    // Marks the UI ready, raises UIInitialized and records where the loading dim sits.
    void Init();
    bool Initialized() const { return initialized_; }

    // Curtain to `intencity` (1 = opaque).
    void FadeOut(float duration, float intencity);
    // Curtain to 0 and hidden.
    void FadeIn(float duration);

    // Disables every registered menu; no menu is current afterwards.
    void HideMenus();
    void HideCurrencyCanvas();
    // Shows the loading menu as the current menu.
    void ShowLoadingMenu();
    Menu* CurrentMenu() const { return currentMenu_.Get(); }

    // Moves the loading dim last under the tutorial bubble canvas's parent and shows it
    // with an empty message.
    void ShowLoadingDimOnTop();
    // Puts the loading dim back where Init found it and hides it.
    void HideLoadingDim();

private:
    void RecordLoadingDimPlace();

    bool initialized_ = false;
    engine::Weak<Menu> currentMenu_;
    engine::Weak<engine::GameObject> loadingDimParent_;
    int loadingDimSiblingIndex_ = -1;
};

}  // namespace Root
