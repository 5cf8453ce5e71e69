#pragma once
#include "ui/ISelectableSlotGetter.h"

namespace Root {

// The slot of the map's location marker for the profile's current level; null when none.
class CurrentLocationMarkerSelectableSlotGetter : public ISelectableSlotGetter {
public:
    SelectableSlot* GetSlot(SelectableMap& map) override;
};

}  // namespace Root
