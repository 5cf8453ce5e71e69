#pragma once
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "ui/Menu.h"

namespace engine {
class Button;
}

namespace Root {

// A menu with a back button. A press starts the back action once; further presses are
// ignored until BackActionFinished, so a double tap never leaves two screens.
class ROOT_BackButtonMenu : public Menu {
public:
    // Scene field.
    engine::Weak<engine::Button> backButton;
    engine::Button* BackButton() const { return backButton.Get(); }

    // Menu init, then the back button's listener bound again (never twice).
    void Init() override;
    void OnClick();
    void DoClick() { OnClick(); }
    void BackActionFinished() { _duringBackAction = false; }
    bool DuringBackAction() const { return _duringBackAction; }

protected:
    virtual void OnBackButtonClick() = 0;

private:
    bool _duringBackAction = false;
    engine::Subscription backSubscription_;
    engine::Weak<engine::Button> boundButton_;
};

}  // namespace Root
