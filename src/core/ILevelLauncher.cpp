#include "core/ILevelLauncher.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

ILevelLauncher* ILevelLauncher::Current() {
    static FindSlot<engine::Component> slot;
    return FindCached<ILevelLauncher>(slot);
}

}  // namespace Root
