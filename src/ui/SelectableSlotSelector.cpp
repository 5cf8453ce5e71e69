/*
 * Creates the getter through the virtual factory on first use, keeps it for later maps, and
 * returns null if the factory gives none.
 */
#include "ui/SelectableSlotSelector.h"

#include "ui/CurrentSelectableSlotGetter.h"

namespace Root {

SelectableSlot* SelectableSlotSelector::GetSlotFromMap(SelectableMap& map) {
    if (!slotGetter) slotGetter = GetSlotGetter();
    return slotGetter ? slotGetter->GetSlot(map) : nullptr;
}

std::unique_ptr<ISelectableSlotGetter> SelectableSlotSelector::GetSlotGetter() {
    return std::make_unique<CurrentSelectableSlotGetter>();
}

}  // namespace Root
