#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

namespace Root {

class InputManager;
class InputView;
class ROOT_MainConfig;

// Starts controller input in a scene that is opened by itself, without the app root (the
// widget gallery): makes the scene's configuration current, initialises the input manager and
// makes the view current. With the app root present it does nothing: start-up does all that.
class SceneInputStarter : public engine::Component {
public:
    engine::Weak<ROOT_MainConfig> mainConfig;
    engine::Weak<InputManager> inputManager;
    engine::Weak<InputView> view;
    // Logs "<object> selected" and "<object> pressed" for the view's selectables and their
    // buttons, so scripted runs can be read back.
    bool logNavigation = false;

    void Start() override;
    void OnDestroy() override;

private:
    void Watch(InputView& current);

    std::vector<std::pair<engine::Weak<engine::Component>, engine::Subscription>> presses_, hovers_;
};

}  // namespace Root
