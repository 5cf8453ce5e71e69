#pragma once
#include "screens/ROOT_BriefingManager.h"

namespace Root {

// The briefing manager of the loaded scenes, set up on first use as the app root's registry
// does it (the screens cannot reach that registry); null when there is none.
ROOT_BriefingManager* FindBriefingManager();

}  // namespace Root
