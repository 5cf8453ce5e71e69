#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// Whether the map's marker for the argument's location is current or selected, compared with
// the expected value. With no map loaded it holds exactly when the marker is expected not to be.
class LocationMarkerEnabledCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "LocationMarkerEnabledCondition"; }
};

}  // namespace Root
