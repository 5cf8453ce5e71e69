#pragma once
#include "mechanics/gameplay/PlainBriefingManager.h"

namespace Match3 {

// A duel level's briefing shows only what the core prepares: no mechanic reward slots.
class M3_BriefingManager : public Mechanics::PlainBriefingManager {};

}  // namespace Match3
