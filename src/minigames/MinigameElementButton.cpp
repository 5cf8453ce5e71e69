/*
 * Turns the pointer events of a button's ClickCallback into calls on its minigame, passing the
 * button itself along. Init connects the handlers, and each event then looks the minigame up
 * through a weak link, so it is dropped once the minigame is gone.
 */
#include "minigames/MinigameElementButton.h"

#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace Root {

void MinigameElementButton::Init() {
    MinigameElement::Init();
    if (initialized) return;
    ClickCallback* click = GetClickCallback();
    // The flag is still unset here, so an element without a ClickCallback tries again at its next
    // Init.
    if (!click) return;
    initialized = true;
    engine::Weak<MinigameElementButton> self(this);
    click->AddAction(ActionButtonEventType::ButtonDown, ClickCallback::MakeAction([self] {
                         if (MinigameElementButton* b = self.Get()) b->OnButtonDown();
                     }));
    click->AddAction(ActionButtonEventType::ButtonHold, ClickCallback::MakeAction([self] {
                         if (MinigameElementButton* b = self.Get()) b->OnButtonHold();
                     }));
    click->AddAction(ActionButtonEventType::ButtonUp, ClickCallback::MakeAction([self] {
                         if (MinigameElementButton* b = self.Get()) b->OnButtonUp();
                     }));
}

void MinigameElementButton::OnButtonDown() {
    if (ROOT_Minigame* m = minigame.Get()) m->OnButtonDown(this);
}

void MinigameElementButton::OnButtonUp() {
    if (ROOT_Minigame* m = minigame.Get()) m->OnButtonUp(this);
}

void MinigameElementButton::OnButtonHold() {
    if (ROOT_Minigame* m = minigame.Get()) m->OnButtonHold(this);
}

}  // namespace Root
