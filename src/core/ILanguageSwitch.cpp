#include "core/ILanguageSwitch.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

ILanguageSwitch* ILanguageSwitch::Current() {
    static FindSlot<engine::Component> slot;
    return FindCached<ILanguageSwitch>(slot);
}

}  // namespace Root
