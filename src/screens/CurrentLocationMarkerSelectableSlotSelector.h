#pragma once
#include "ui/SelectableSlotSelector.h"

namespace Root {

// Starts a map's selection on the current level's location marker.
class CurrentLocationMarkerSelectableSlotSelector : public SelectableSlotSelector {
protected:
    std::unique_ptr<ISelectableSlotGetter> GetSlotGetter() override;
};

}  // namespace Root
