#pragma once
#include "ui/ISelectableSlotGetter.h"

namespace Root {

// The slot of the navigation bar's button for the profile's current level; else the unlocked
// level-button slot nearest the start of the map's list; else null.
class CurrentLevelButtonSelectableSlotGetter : public ISelectableSlotGetter {
public:
    SelectableSlot* GetSlot(SelectableMap& map) override;
};

}  // namespace Root
