/*
 * Looks the manager up through Reach on each call and caches nothing.
 */
#include "screens/FindBriefingManager.h"

#include "core/Reach.h"

namespace Root {

ROOT_BriefingManager* FindBriefingManager() {
    return Reach<ROOT_BriefingManager>();
}

}  // namespace Root
