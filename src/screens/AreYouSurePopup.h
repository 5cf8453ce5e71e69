#pragma once
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Root {

// Asks before deleting one profile (Single) or resetting every profile (All).
class AreYouSurePopup : public Popup {
public:
    enum class InfoType : int { Single = 0, All = 1 };

    int _slotIndex = -1;
    InfoType _type = InfoType::Single;
    engine::Weak<engine::Text> titleLabel, profileLabel;
    engine::Weak<engine::Button> yesButton, noButton;

    // --- Popup ---
    void Start() override {}  // TODO(settings)
    // The no button's answer when it is active; the popup closes.
    void Escape(bool& escapeHandled) override { (void)escapeHandled; }  // TODO(settings)

    void Open(InfoType type, int slotIndex) {
        (void)type;
        (void)slotIndex;
    }  // TODO(settings)
    using Popup::Open;
    void OnYes() {}  // TODO(settings)
    void OnNo() {}  // TODO(settings)
};

}  // namespace Root
