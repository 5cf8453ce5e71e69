/*
 * Answers with whatever slot the map holds in its currentSlot field.
 */
#include "ui/CurrentSelectableSlotGetter.h"

#include "ui/SelectableMap.h"
#include "ui/SelectableSlot.h"

namespace Root {

SelectableSlot* CurrentSelectableSlotGetter::GetSlot(SelectableMap& map) { return map.currentSlot.Get(); }

}  // namespace Root
