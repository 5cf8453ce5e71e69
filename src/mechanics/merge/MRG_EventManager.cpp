#include "mechanics/merge/MRG_EventManager.h"

namespace Merge {

void MRG_EventManager::Init() {
    if (initialized_) return;
    initialized_ = true;
    // The coin wallet takes CollectCoin's amounts here once it exists; until then a collection
    // still scores, it only credits no wallet coins.
}

}  // namespace Merge
