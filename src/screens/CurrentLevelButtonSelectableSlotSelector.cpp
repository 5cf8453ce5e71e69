/*
 * Supplies a new current-level slot getter on each call, owned by the caller through the
 * unique_ptr.
 */
#include "screens/CurrentLevelButtonSelectableSlotSelector.h"

#include "screens/CurrentLevelButtonSelectableSlotGetter.h"

namespace Root {

std::unique_ptr<ISelectableSlotGetter> CurrentLevelButtonSelectableSlotSelector::GetSlotGetter() {
    return std::make_unique<CurrentLevelButtonSelectableSlotGetter>();
}

}  // namespace Root
