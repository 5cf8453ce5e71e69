#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class SkinableButton;

// The four profile places: choose one and confirm, create a profile, delete one.
class ChangeProfilePopup : public Popup {
public:
    static inline const std::string CHECKMARK_NAME = "Checkmark";

    // --- Scene fields ---
    std::vector<engine::Weak<engine::GameObject>> profilesLayout;  // one place per profile
    engine::Weak<engine::Button> newProfileButton, deleteProfileButton, okButton;

    // --- Collected once from the places ---
    std::vector<engine::Weak<SkinableButton>> _profileButtons;
    std::vector<engine::Weak<engine::Text>> _profileNames;
    std::vector<engine::Weak<engine::Image>> _profileCheckmarks;

    int _currentProfile = -1;
    int selectedProfileIndex = -1;

    // --- Popup ---
    void Start() override {}  // TODO(settings)
    // Fills the places from the profile's slots, then opens.
    void Open() override {}  // TODO(settings)

    void OnClickProfile(int index) { (void)index; }  // TODO(settings)
    void OnClickOkButton() {}  // TODO(settings)
    void OnClickDeleteProfile() {}  // TODO(settings)
    void OnClickResetButton() {}  // TODO(settings)
};

}  // namespace Root
