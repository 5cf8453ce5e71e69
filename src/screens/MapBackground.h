#pragma once
#include "engine/core/Math.h"
#include "ui/MenuBackground.h"

namespace Root {

// The world map's background, on the object that holds the map manager.
class MapBackground : public MenuBackground {
public:
    // Initialises the map manager and adds the background's selectable objects to the map
    // menu's view.
    void Init(bool cameFromGameplay) override;
    // Opens the navigation bar.
    void Show() override;
    // Keeps the map's shape: see KeepShape.
    void Update() override;

    // The size the picture and its places are laid out for (canvas units).
    engine::Vec2 mapSize{2048, 1152};
    // The scale that fits a width x height rectangle inside a roomWidth x roomHeight one.
    static float FitScale(engine::Vec2 size, engine::Vec2 room);

private:
    // On a screen of another shape than the map's the map would be squeezed (on 4:3 its
    // places slide under the menu's buttons) or stretched (on a wide phone the workshop's pin
    // leaves the top): there it keeps its size, scaled whole to fit, with the sea around it.
    void KeepShape();
    bool fitted_ = false;
};

}  // namespace Root
