/*
 * Looks up the timeline host through one static slot that all callers share.
 */
#include "core/ITimelineHost.h"

#include "core/FindCached.h"
#include "engine/core/Component.h"

namespace Root {

ITimelineHost* ITimelineHost::Current() {
    static FindSlot<engine::Component> slot;
    return FindCached<ITimelineHost>(slot);
}

}  // namespace Root
