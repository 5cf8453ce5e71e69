#include "screens/FindBriefingManager.h"

#include "core/FindCached.h"

namespace Root {

ROOT_BriefingManager* FindBriefingManager() {
    static FindSlot<ROOT_BriefingManager> slot;
    if (ROOT_BriefingManager* kept = slot.found.Get()) return kept;
    ROOT_BriefingManager* found = FindCached(slot);
    if (found) found->Init();
    return found;
}

}  // namespace Root
