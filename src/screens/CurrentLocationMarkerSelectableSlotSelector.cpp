/*
 * Hands the base selector a newly made marker getter on each call; the caller owns it.
 */
#include "screens/CurrentLocationMarkerSelectableSlotSelector.h"

#include "screens/CurrentLocationMarkerSelectableSlotGetter.h"

namespace Root {

std::unique_ptr<ISelectableSlotGetter> CurrentLocationMarkerSelectableSlotSelector::GetSlotGetter() {
    return std::make_unique<CurrentLocationMarkerSelectableSlotGetter>();
}

}  // namespace Root
