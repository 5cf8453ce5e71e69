#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/Popup.h"
#include "ui/SkinTypes.h"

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
    // A place may hold its own delete button, named with the place's number (1 to 4).
    static inline const std::string ROW_DELETE_PREFIX = "DeleteProfileButton_";

    // --- Scene fields ---
    std::vector<engine::Weak<engine::GameObject>> profilesLayout;  // one place per profile
    engine::Weak<engine::Button> newProfileButton, deleteProfileButton, okButton;

    // --- Collected once from the places ---
    std::vector<engine::Weak<SkinableButton>> _profileButtons;
    std::vector<engine::Weak<engine::Text>> _profileNames;
    std::vector<engine::Weak<engine::Image>> _profileCheckmarks;
    std::vector<engine::Weak<engine::Button>> _rowDeleteButtons;  // empty entries where a place has none

    int _currentProfile = -1;
    int selectedProfileIndex = -1;

    // --- Popup ---
    // Both collect the places and bind the buttons once, whichever comes first.
    void Init() override;
    void Start() override;
    // Fills the places from the profile's slots, then opens.
    void Open() override;

    void OnClickProfile(int index);
    // Nothing for an empty place or the current profile.
    void OnClickOkButton();
    // Asks first; the chosen profile goes only when confirmed.
    void OnClickDeleteProfile();
    void OnClickResetButton();

    // After a profile went: a valid profile is current, the name line follows, and the
    // unnamed slot left by deleting the last profile asks for a name.
    static void AfterProfileDeleted();

private:
    void Bind();
    void CollectPlaces();
    void SetPlace(int index, ButtonSkinType skin, bool checkmark);
    bool placesCollected_ = false;
    bool buttonsBound_ = false;
};

}  // namespace Root
