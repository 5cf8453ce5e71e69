#pragma once
#include "core/State.h"

namespace Root {

// The world map state: the scene "main", a profile saved on entry; the back key leads to the
// main menu. The map's menu, background and navigation bar come with the screens.
class MapState : public State {
public:
    static constexpr float FADE_IN_TIME = 0.5f;

    engine::Routine Init() override;
    void Clear() override;
    // The state above it was popped (collectibles, story achievements).
    void OnResume() override;
    void OnTransition() override;
};

}  // namespace Root
