#include "content/ROOT_AssetsManager.h"

#include "core/FindCached.h"

namespace Root {

ROOT_AssetsManager* ROOT_AssetsManager::Current() {
    static FindSlot<ROOT_AssetsManager> slot;
    return FindCached(slot);
}

}  // namespace Root
