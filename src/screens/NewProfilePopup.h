#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Root {

enum class ProfilePopupType : int { CREATE = 0, EDIT = 1 };

// The name input for a new profile (CREATE) or for renaming the current one (EDIT). A name is
// checked as a whole, pasted text included, before it can reach the profile.
class NewProfilePopup : public Popup {
public:
    // --- Scene fields ---
    engine::Weak<engine::InputField> nameInput;
    engine::Weak<engine::Button> acceptButton, backButton;
    engine::Weak<engine::Text> accepButtonText;  // found inside the accept button at start
    engine::Weak<engine::Text> tipText;          // shown while the input is empty
    int minCharacters = 3;                       // blanks not counted
    // Removed at once when typed as the last character.
    std::vector<char> forbiddenChars{'[', ']', '(', ')', '<', '>', '{', '}', '/', '\\', '!', '@', '#', '$',
                                     '%', '^', '&', '*', '+', '=', '?', '.', ',', ';', ':', '~', '_'};
    // Longest name in characters; the input's own limit when it has one.
    int maxCharacters = 20;
    ProfilePopupType profilePopupType = ProfilePopupType::CREATE;
    bool EditingFirstProfile = false;
    bool _accepted = false;

    // --- Popup ---
    void Start() override {}  // TODO(settings)
    // Without a mode there is nothing to open.
    void Open() override {}  // TODO(settings)
    void Escape(bool& escapeHandled) override { (void)escapeHandled; }  // TODO(settings)
    void OnPopupClosed() override {}  // TODO(settings)
    void Update() override {}  // TODO(settings)

    // callback (may be empty) runs after an accepted name.
    void Open(ProfilePopupType type, std::function<void()> callback) {
        (void)type;
        (void)callback;
    }  // TODO(settings)
    // For the game's first profile: CREATE without callback.
    void Open(bool firstProfile) { (void)firstProfile; }  // TODO(settings)
    // The name rules; validationMessage is the translated reason, empty when valid.
    bool IsNameValid(const std::string& name, std::string& validationMessage) const {
        (void)name;
        (void)validationMessage;
        return {};
    }  // TODO(settings)
    void ForceNameInputFocus() {}  // TODO(settings)

    // The input's change and end-of-edit handlers, and the accept request.
    void OnNameChanged(const std::string& text) { (void)text; }  // TODO(settings)
    void OnEndEdit() {}  // TODO(settings)
    void RequestAccept() {}  // TODO(settings)

private:
    void ApplyName(const std::string& name) { (void)name; }  // TODO(settings)
    std::function<void()> callback_;
};

}  // namespace Root
