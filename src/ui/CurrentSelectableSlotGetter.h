#pragma once
#include "ui/ISelectableSlotGetter.h"

namespace Root {

// The map's current slot.
class CurrentSelectableSlotGetter : public ISelectableSlotGetter {
public:
    SelectableSlot* GetSlot(SelectableMap& map) override;
};

}  // namespace Root
