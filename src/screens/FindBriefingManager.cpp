#include "screens/FindBriefingManager.h"

#include "core/FindCached.h"

namespace Root {

ROOT_BriefingManager* FindBriefingManager() {
    return FindCachedOnceAndInit<ROOT_BriefingManager>();
}

}  // namespace Root
