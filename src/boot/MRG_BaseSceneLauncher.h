#pragma once
#include "boot/ROOT_BaseSceneLauncher.h"

namespace Merge {

// Lets a merge location scene be started by itself during development. It adds nothing to the
// core's launcher; it lives here because that launcher is the start-up wiring's.
class MRG_BaseSceneLauncher : public Root::ROOT_BaseSceneLauncher {};

}  // namespace Merge
