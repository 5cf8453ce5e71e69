#include "content/ROOT_ScenesManager.h"

#include "core/FindCached.h"

namespace Root {

ROOT_ScenesManager* ROOT_ScenesManager::Current() {
    static FindSlot<ROOT_ScenesManager> slot;
    return FindCached(slot);
}

}  // namespace Root
