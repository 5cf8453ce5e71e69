/*
 * The sending end for app events, either ready made or as a name with parameters.
 */
#pragma once
#include <string>

#include "publishing/qmsdk/AppEvent.h"
#include "publishing/qmsdk/KeyValueMap.h"

namespace qmsdk {

class AppEventTracker {
public:
    static void trackEvent(const AppEvent& evt);
    // parameters may be null.
    static void trackEvent(const std::string& name, const KeyValueMap* parameters);
};

}  // namespace qmsdk
