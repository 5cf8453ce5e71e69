/*
 * Ends its step as soon as it is activated.
 */
#include "story/TutorialDummy.h"

namespace Root {

void TutorialDummy::Activate() { FinishCurrentEvent(); }

}  // namespace Root
