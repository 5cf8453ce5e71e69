#pragma once
#include "ui/MenuBackground.h"

namespace Root {

// The world map's background, on the object that holds the map manager.
class MapBackground : public MenuBackground {
public:
    // Initialises the map manager and adds the background's selectable objects to the map
    // menu's view.
    void Init(bool cameFromGameplay) override { (void)cameFromGameplay; }  // TODO(map)
    // Opens the navigation bar.
    void Show() override {}  // TODO(map)
};

}  // namespace Root
