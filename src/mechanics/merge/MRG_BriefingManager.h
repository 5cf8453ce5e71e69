#pragma once
#include "mechanics/gameplay/PlainBriefingManager.h"

namespace Merge {

// A merge level's briefing shows only what the core prepares.
class MRG_BriefingManager : public Mechanics::PlainBriefingManager {};

}  // namespace Merge
