#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class ConfirmationPopup;
class DownloadManagerPopup;

// The UI manager. Its menus, popups and curtain animation come with the UI toolkit; for
// now the curtain is a value that fades take at once.
class ROOT_UIManager : public engine::Component {
public:
    float curtainOpacity = 0;
    bool curtainShown = false;
    // Made on first use when the scene has none (ui/DownloadViews).
    engine::Weak<ConfirmationPopup> confirmationPopup;
    engine::Weak<DownloadManagerPopup> downloadPopup;

    // Marks the UI ready and raises UIInitialized; cameras and popups join with the toolkit.
    void Init();
    bool Initialized() const { return initialized_; }

    // Curtain to `intencity` (1 = opaque).
    void FadeOut(float duration, float intencity);
    // Curtain to 0 and hidden.
    void FadeIn(float duration);

private:
    bool initialized_ = false;
};

}  // namespace Root
