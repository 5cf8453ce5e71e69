#include "progress/IAchievementNotice.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

IAchievementNotice* IAchievementNotice::Current() {
    static FindSlot<engine::Component> slot;
    return FindCached<IAchievementNotice>(slot);
}

}  // namespace Root
