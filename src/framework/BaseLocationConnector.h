#pragma once
#include <string>

#include "framework/MechanicComponent.h"

namespace Mechanics {

// Sits on the object of a location scene named like its location ("4_workshop"). Enabled
// during a level of that location, it makes itself the location of its mechanic's level.
class BaseLocationConnector : public MechanicComponent {
public:
    void OnEnable() override;

    // The number before the first "_" of the scene that holds this content; -1 when none.
    static int LocationNumberOfContent(const std::string& contentID);
    // The leading number of a location's name ("4_workshop" gives 4): digits, "_" and at least
    // one more character; -1 for any other name.
    static int LocationNumberOfName(const std::string& name);
};

}  // namespace Mechanics
