#include "ui/NoticeWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/MessageCanvas.h"

namespace Root {

NoticeWindow* NoticeWindow::Show(const std::string& message) {
    MessageCanvasStyle style;
    style.anchorMin = {0, 0.75f};  // the top quarter, edge to edge
    style.background = engine::Color{0.1f, 0.1f, 0.1f, 0.9f};
    style.fontSize = 28;
    style.sortingOrder = 31000;  // above the game, below the start-up error window
    style.blocksPointer = false;
    auto* window = BuildMessageCanvas("NoticeWindow", message, style)->AddComponent<NoticeWindow>();
    window->message = message;
    return window;
}

void NoticeWindow::Update() {
    shownFor_ += GetWorld().GetTime().UnscaledDeltaTime();
    if (shownFor_ >= secondsShown) GetWorld().Destroy(gameObject());
}

}  // namespace Root
