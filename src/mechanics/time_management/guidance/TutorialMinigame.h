#pragma once
#include "mechanics/time_management/guidance/TM_Tutorial.h"

namespace TimeManagement {

// The "tut_Minigame" kind: the plain tutorial behaviour, nothing of its own.
class TutorialMinigame : public TM_Tutorial {};

}  // namespace TimeManagement
