#include "debug/ROOT_DebugTools.h"

namespace Root {

ROOT_DebugTools* ROOT_DebugTools::Current() { return dynamic_cast<ROOT_DebugTools*>(ROOT_DebugManager::Current()); }

}  // namespace Root
