#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
}

namespace Root {

// A level button of the navigation bar. Least form: the level it opens and its button; its
// stars, states and score animation come with the map screens.
class ROOT_LevelButton : public engine::Component {
public:
    std::string levelName;
    engine::Weak<engine::Button> button;

    // On an active object with an interactable button.
    bool Unlocked() const;
};

}  // namespace Root
