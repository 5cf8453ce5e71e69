#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
}

namespace Root {

// The reload buttons of the debug text screen that lists a script's errors: a developer who
// has fixed the sheet reloads the running script where it stands, or every sheet.
class ROOT_TimelineErrorController : public engine::Component {
public:
    // Either may be absent; an absent one is not wired.
    engine::Weak<engine::Button> reloadLevelButton;
    engine::Weak<engine::Button> reloadMainSheetButton;

    void Start() override;

private:
    // The tools are looked up at each press: the screen may outlive the ones it started with.
    static void ReloadLevel();
    static void ReloadMainSheets();
};

}  // namespace Root
