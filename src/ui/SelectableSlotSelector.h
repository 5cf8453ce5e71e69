#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "ui/ISelectableSlotGetter.h"

namespace Root {

// Chooses the start slot of a map through its getter, made on first use. The base takes the
// map's current slot; subclasses choose by what the screen shows.
class SelectableSlotSelector : public engine::Component {
public:
    SelectableSlot* GetSlotFromMap(SelectableMap& map);

protected:
    virtual std::unique_ptr<ISelectableSlotGetter> GetSlotGetter();

private:
    std::unique_ptr<ISelectableSlotGetter> slotGetter;
};

}  // namespace Root
