#include "core/ILevelLauncher.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

ILevelLauncher* ILevelLauncher::Current() {
    return FindInterfaceOnce<ILevelLauncher>();
}

}  // namespace Root
