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
    // Both bind the buttons once, whichever comes first.
    void Init() override;
    void Start() override;
    // The no button's answer when it is active; the popup closes.
    void Escape(bool& escapeHandled) override;

    void Open(InfoType type, int slotIndex);
    using Popup::Open;
    void OnYes();
    void OnNo();

private:
    void Bind();
    bool buttonsBound_ = false;
};

}  // namespace Root
