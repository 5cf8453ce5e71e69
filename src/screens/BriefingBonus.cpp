/*
 * Puts an unlock indicator on the widget's marker by world position, so the indicator keeps its
 * own parent; either one missing leaves everything unmoved.
 */
#include "screens/BriefingBonus.h"

#include "engine/core/GameObject.h"

namespace Root {

void BriefingBonus::SetUnlockerIndicator(engine::GameObject* indicator) {
    engine::GameObject* place = placeForUnlockerIndicator.Get();
    if (!indicator || !place) return;
    indicator->GetTransform().SetPosition(place->GetTransform().Position());
}

}  // namespace Root
