/*
 * Sends events to the publisher library, converting the parameters to a C array that lives for the
 * length of the call.
 */
#include "publishing/qmsdk/AppEventTracker.h"

#include "core/Reach.h"
#include "publishing/qmsdk/Binding.h"
#include "publishing/qmsdk/LibWrapperHelper.h"

namespace qmsdk {

// The event's own map is borrowed, so this path never passes null parameters.
void AppEventTracker::trackEvent(const AppEvent& evt) { trackEvent(evt.name(), &evt.parameters()); }

void AppEventTracker::trackEvent(const std::string& name, const KeyValueMap* parameters) {
    const CAppEventTrackerFuncs* table = Root::Reach<Binding>().appEventTracker();
    // Without the library the event is dropped silently; Binding has already logged the reason.
    if (!table || !table->trackEvent) return;
    const LibWrapperHelper::CKeyValueParams params = LibWrapperHelper::_toArrayOfCKeyValueParam(parameters);
    table->trackEvent(name.c_str(), params.data(), params.count());
}

}  // namespace qmsdk
