#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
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
    // Longest name in characters, when the input sets no limit of its own.
    int maxCharacters = 20;
    ProfilePopupType profilePopupType = ProfilePopupType::CREATE;
    bool EditingFirstProfile = false;
    bool _accepted = false;
    // The frame it last opened in: a Return down then answered the question before it.
    uint64_t openedFrame_ = 0;

    // --- Popup ---
    // Both bind the input and the buttons once, whichever comes first.
    void Init() override;
    void Start() override;
    // Without a mode there is nothing to open.
    void Open() override {}
    void Escape(bool& escapeHandled) override;
    // The typed text goes with the popup.
    void OnClose() override;
    // Makes the popup the input view, its accept button selected (called when it opens).
    void TakeInputView();
    void OnPopupClosed() override;
    // Return and keypad Enter accept while this popup is open and the settings popup is not.
    void Update() override;

    // callback (may be empty) runs after an accepted name has been applied.
    void Open(ProfilePopupType type, std::function<void()> callback);
    // For the game's first profile: CREATE without callback.
    void Open(bool firstProfile);
    // The whole name is checked, pasted text included; validationMessage is the translated
    // reason, empty when valid.
    bool IsNameValid(const std::string& name, std::string& validationMessage) const;
    void ForceNameInputFocus();
    // The longest name: the input's own limit when it has one.
    int NameLimit() const;
    // The name an empty field stands for: the input's placeholder, the translated default
    // profile name.
    std::string DefaultName() const;

    // The input's change and end-of-edit handlers, and the accept request.
    void OnNameChanged(const std::string& text);
    void OnEndEdit();
    void RequestAccept();

private:
    void Bind();
    void ApplyName(const std::string& name);
    void SetAcceptInteractable(bool interactable);
    bool AcceptInteractable() const;
    std::function<void()> callback_;
    std::function<void()> acceptAction_, backAction_;
    bool started_ = false;
    engine::RoutineHandle focusRoutine_;
};

}  // namespace Root
