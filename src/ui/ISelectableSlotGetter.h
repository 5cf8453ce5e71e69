#pragma once

namespace Root {

class SelectableMap;
class SelectableSlot;

// Picks the slot of a map that the selection starts from.
class ISelectableSlotGetter {
public:
    virtual ~ISelectableSlotGetter() = default;
    virtual SelectableSlot* GetSlot(SelectableMap& map) = 0;
};

}  // namespace Root
