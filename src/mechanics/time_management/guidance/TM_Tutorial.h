#pragma once
#include "story/ROOT_Tutorial.h"

namespace TimeManagement {

// Base of the mechanic's own tutorial kinds; a core tutorial in every respect.
class TM_Tutorial : public Root::ROOT_Tutorial {};

}  // namespace TimeManagement
