#pragma once
#include "core/State.h"

namespace Root {

// The world map state. Least form: the map's scene and markers come with the screens;
// entering it saves the profile, clears the continue name and raises its events.
class MapState : public State {
public:
    engine::Routine Init() override;
};

}  // namespace Root
