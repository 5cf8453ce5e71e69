// The debug autoplay's press of what the pointer shows.
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/ui/Selectable.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/guidance/TM_HintPointer.h"

namespace TimeManagement {

void TM_HintPointer::Autoplay() {
    engine::Component* target = currentHintTarget.Get();
    if (!target || !TM_HintManager::AutoplayOn()) return;
    // A button is pressed as a click would press it; anything else is tapped through the
    // tap controller, which hears of the object on the hub.
    if (auto* button = dynamic_cast<engine::Button*>(target)) {
        button->onClick.Raise();
        return;
    }
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnAutoplayTargetFound(target->gameObject());
}

}  // namespace TimeManagement
