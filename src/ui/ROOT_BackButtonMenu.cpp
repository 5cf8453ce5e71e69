#include "ui/ROOT_BackButtonMenu.h"

#include "engine/ui/Selectable.h"

namespace Root {

void ROOT_BackButtonMenu::Init() {
    Menu::Init();
    // Menus initialise every time they are shown: the listener is bound again, never twice.
    if (engine::Button* bound = boundButton_.Get()) bound->onClick.Remove(backSubscription_);
    boundButton_.Reset();
    if (engine::Button* button = backButton.Get()) {
        backSubscription_ = button->onClick.Add(this, [this] { OnClick(); });
        boundButton_.Reset(button);
    }
}

void ROOT_BackButtonMenu::OnClick() {
    if (_duringBackAction) return;
    _duringBackAction = true;
    OnBackButtonClick();
}

}  // namespace Root
