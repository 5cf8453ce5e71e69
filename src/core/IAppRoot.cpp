#include "core/IAppRoot.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

IAppRoot* IAppRoot::Current() {
    static FindSlot<engine::Component> slot;
    return FindCached<IAppRoot>(slot);
}

}  // namespace Root
