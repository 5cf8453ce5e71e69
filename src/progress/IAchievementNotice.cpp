/*
 * Looks the unlock notice up by its interface, so callers need no concrete type.
 */
#include "progress/IAchievementNotice.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

IAchievementNotice* IAchievementNotice::Current() {
    return FindInterfaceOnce<IAchievementNotice>();
}

}  // namespace Root
