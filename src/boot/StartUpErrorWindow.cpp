#include "boot/StartUpErrorWindow.h"

#include "engine/core/GameObject.h"
#include "ui/MessageCanvas.h"

namespace Root {

StartUpErrorWindow* StartUpErrorWindow::Show(const std::string& message) {
    // The whole screen, above whatever else was set up.
    auto* window = BuildMessageCanvas("StartUpErrorWindow", message, MessageCanvasStyle{})->AddComponent<StartUpErrorWindow>();
    window->message = message;
    return window;
}

}  // namespace Root
