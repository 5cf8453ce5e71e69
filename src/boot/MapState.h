#pragma once
#include "core/State.h"

namespace Root {

class MapBackground;

// The world map state: the scene "main" with the map menu over the map background, whose map
// manager opens the navigation bar; a profile saved on entry; the back key leads to the main
// menu.
class MapState : public State {
public:
    static constexpr float FADE_IN_TIME = 0.5f;

    engine::Routine Init() override;
    void Clear() override;
    // The state above it was popped (collectibles, story achievements).
    void OnResume() override;
    void OnTransition() override;

private:
    // The map background of the loaded scenes, once it has registered with the UI manager.
    MapBackground* FindBackground() const;
};

}  // namespace Root
