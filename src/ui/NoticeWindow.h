#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Root {

// Least form of a notice the player should read while the game goes on: a banner across the
// top of the screen that leaves by itself. It blocks nothing below it, since the game may
// have no input module to close it with. The notification popup takes over once the UI
// toolkit has it.
class NoticeWindow : public engine::Component {
public:
    std::string message;
    float secondsShown = 15;  // real time, so a paused game does not keep it forever

    // Creates the window in the current world; the message is shown as it is.
    static NoticeWindow* Show(const std::string& message);

    void Update() override;

private:
    double shownFor_ = 0;
};

}  // namespace Root
