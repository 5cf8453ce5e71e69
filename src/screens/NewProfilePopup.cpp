#include "screens/NewProfilePopup.h"

#include <algorithm>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ChangeProfilePopup.h"
#include "screens/ROOT_MainMenu.h"
#include "screens/ROOT_SettingsPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountCodePoints(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(static_cast<unsigned char>(c)); }));
}

// The first `limit` characters, never cutting one in half.
std::string FirstCodePoints(const std::string& text, int limit) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(static_cast<unsigned char>(text[i]))) continue;
        if (seen == limit) return text.substr(0, i);
        ++seen;
    }
    return text;
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// The name lines render rich text: markup in a name would restyle the screens that show it.
bool HasMarkup(const std::string& text) { return text.find_first_of("<>") != std::string::npos; }

ChangeProfilePopup* ChangeProfile() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? dynamic_cast<ChangeProfilePopup*>(ui->changeProfilePopup.Get()) : nullptr;
}

void RefreshMainMenuName() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (auto* menu = ui ? dynamic_cast<ROOT_MainMenu*>(ui->mainMenu.Get()) : nullptr) menu->UpdateProfile();
}

constexpr const char* kDefaultNameKey = "ui_default_profile_name";

bool SettingsPopupShown() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Popup* settings = ui ? ui->settingsPopup.Get() : nullptr;
    if (!settings) return false;
    auto* popup = dynamic_cast<ROOT_SettingsPopup*>(settings);
    return settings->isOpen || (popup && popup->IsHalfOpen());
}

}  // namespace

void NewProfilePopup::Init() {
    Popup::Init();
    Bind();
}

void NewProfilePopup::Start() {
    Popup::Start();
    Bind();
}

void NewProfilePopup::Bind() {
    if (started_) return;
    started_ = true;
    if (engine::InputField* input = nameInput.Get()) {
        input->onEndEdit.Add(this, [this](const std::string&) { OnEndEdit(); });
        input->onValueChanged.Add(this, [this](const std::string& text) { OnNameChanged(text); });
    }
    // One listener each; every Open decides what they do.
    if (engine::Button* back = backButton.Get()) back->onClick.Add(this, [this] {
        if (backAction_) backAction_();
    });
    if (engine::Button* accept = acceptButton.Get()) {
        accept->onClick.Add(this, [this] {
            if (acceptAction_) acceptAction_();
        });
        if (!accepButtonText.Get()) accepButtonText.Reset(accept->GetGameObject().GetComponentInChildren<engine::Text>(true));
    }
}

int NewProfilePopup::NameLimit() const {
    const engine::InputField* input = nameInput.Get();
    return input && input->characterLimit > 0 ? input->characterLimit : maxCharacters;
}

std::string NewProfilePopup::DefaultName() const {
    const engine::InputField* input = nameInput.Get();
    if (const auto* shown = input ? dynamic_cast<const engine::Text*>(input->placeholder.Get()) : nullptr; shown && !shown->text.empty())
        return shown->text;
    return ROOT_LangManager::Translate(kDefaultNameKey);
}

bool NewProfilePopup::IsNameValid(const std::string& name, std::string& validationMessage) const {
    validationMessage.clear();
    std::string withoutBlanks = name;
    std::erase(withoutBlanks, ' ');
    const char* reason = nullptr;
    if (CountCodePoints(withoutBlanks) < minCharacters) reason = "player_name_too_short";
    else if (HasControlCharacter(name) || HasMarkup(name)) reason = "player_name_invalid_characters";
    // A letter no shipped font holds would show as a box in every greeting.
    else if (!engine::FontLibrary::Of(engine::World::Current()).CanDraw(name)) reason = "player_name_unsupported_characters";
    else if (name == CONSTANTS::DEFAULT_PLAYER_NAME) reason = "player_name_reserved";
    else if (NameLimit() > 0 && CountCodePoints(name) > NameLimit()) reason = "player_name_too_long";
    else if (const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) {
        // Exact and case-sensitive; the current profile's own name counts too.
        const std::vector<std::string> names = profile->SlotsNames();
        if (std::find(names.begin(), names.end(), name) != names.end()) reason = "player_name_already_taken";
    }
    if (!reason) return true;
    validationMessage = ROOT_LangManager::Translate(reason);
    return false;
}

void NewProfilePopup::SetAcceptInteractable(bool interactable) {
    if (engine::Button* accept = acceptButton.Get()) accept->interactable = interactable;
}

bool NewProfilePopup::AcceptInteractable() const {
    const engine::Button* accept = acceptButton.Get();
    return accept && accept->interactable;
}

void NewProfilePopup::OnNameChanged(const std::string& text) {
    if (engine::Text* tip = tipText.Get()) tip->GetGameObject().SetActive(text.empty());
    engine::InputField* input = nameInput.Get();
    // Pasted text longer than a name is cut to the limit; the shortened text comes back here.
    if (input && NameLimit() > 0 && CountCodePoints(text) > NameLimit()) {
        input->SetText(FirstCodePoints(text, NameLimit()));
        return;
    }
    if (!text.empty() && std::find(forbiddenChars.begin(), forbiddenChars.end(), text.back()) != forbiddenChars.end()) {
        if (input) {
            input->SetText(text.substr(0, text.size() - 1));
            return;
        }
    }
    std::string message;
    SetAcceptInteractable(IsNameValid(text.empty() ? DefaultName() : text, message));
    if (engine::Text* system = systemMessageText.Get()) system->text = message;
}

void NewProfilePopup::Open(ProfilePopupType type, std::function<void()> callback) {
    profilePopupType = type;
    acceptAction_ = nullptr;
    backAction_ = nullptr;
    if (type != ProfilePopupType::CREATE && type != ProfilePopupType::EDIT) return;
    openedFrame_ = GetWorld().GetTime().FrameCount();
    callback_ = std::move(callback);
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const std::string current = profile ? profile->CurrentName() : std::string();
    engine::InputField* input = nameInput.Get();
    // The default name stands in the empty field as its placeholder, so typing replaces it.
    if (auto* shown = input ? dynamic_cast<engine::Text*>(input->placeholder.Get()) : nullptr)
        shown->text = ROOT_LangManager::Translate(kDefaultNameKey);
    std::string startText;
    if (type == ProfilePopupType::EDIT) {
        Popup::Open();
        startText = current;
        backAction_ = [this] { Close(); };
        if (engine::Text* label = accepButtonText.Get()) label->text = ROOT_LangManager::Translate("ui_ok");
    } else {
        if (ChangeProfilePopup* change = ChangeProfile(); change && change->IsOpen() && !change->IsClosing()) change->Close();
        // The first profile has nowhere to go back to.
        if (engine::Button* back = backButton.Get()) back->interactable = current != CONSTANTS::DEFAULT_PLAYER_NAME;
        SetAcceptInteractable(false);
        Popup::Open();
        backAction_ = [this] {
            Close();
            if (ChangeProfilePopup* change = ChangeProfile()) change->Open();
        };
        if (engine::Text* label = accepButtonText.Get()) label->text = ROOT_LangManager::Translate("ui_create_profile");
    }
    acceptAction_ = [this] { RequestAccept(); };
    TakeInputView();
    if (input) {
        if (const engine::Text* shown = input->textComponent.Get()) input->caretColor = shown->color;
        // Checked also when the text is the one already shown.
        input->SetTextWithoutNotify(startText);
        OnNameChanged(input->text);
    } else {
        OnNameChanged(startText);
    }
}

void NewProfilePopup::Open(bool firstProfile) {
    EditingFirstProfile = firstProfile;
    Open(ProfilePopupType::CREATE, nullptr);
}

void NewProfilePopup::RequestAccept() {
    _accepted = true;
    engine::InputField* input = nameInput.Get();
    // Ending a focused edit raises the end-of-edit handler, which takes the request.
    if (input && input->IsFocused()) input->DeactivateInputField();
    if (_accepted) OnEndEdit();
}

void NewProfilePopup::OnEndEdit() {
    const bool accepted = _accepted;
    _accepted = false;
    if (!accepted || !AcceptInteractable() || !isOpen || IsClosing()) return;
    SetAcceptInteractable(false);
    engine::InputField* input = nameInput.Get();
    const std::string typed = input ? input->text : std::string();
    const std::string name = typed.empty() ? DefaultName() : typed;
    // The name is checked again as a whole: the input may have been changed without its handler.
    std::string message;
    if (!IsNameValid(name, message)) {
        if (engine::Text* system = systemMessageText.Get()) system->text = message;
        return;
    }
    ApplyName(name);
    Close();
    if (std::function<void()> callback = callback_) callback();
}

void NewProfilePopup::ApplyName(const std::string& name) {
    if (ChangeProfilePopup* change = ChangeProfile(); change && change->IsOpen() && !change->IsClosing()) change->Close();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    if (profile->CurrentName() == CONSTANTS::DEFAULT_PLAYER_NAME) {
        profile->CurrentName(name);
        if (ROOT_Slot* slot = profile->SelectedSlot(); slot && !slot->levelsDatas.empty())
            profile->CurrentLevel(slot->levelsDatas.front().first);
        // Saved at once: a game closed right after naming keeps the name.
        profile->Save(false);
    } else if (profilePopupType == ProfilePopupType::EDIT) {
        profile->CurrentName(name);
        profile->Save(false);
    } else {
        // Four profiles already: the name has no place to go.
        if (!profile->AreThereAnyAvailableSlots()) return;
        profile->AddSlot(name);
        profile->Save(false);
        profile->SelectLastSlot();
        if (!EditingFirstProfile)
            if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPlayerProfileChanged();
    }
    EditingFirstProfile = false;
    RefreshMainMenuName();
}

void NewProfilePopup::Update() {
    if (!isOpen || IsClosing() || SettingsPopupShown()) return;
    // The Return that accepted the privacy popup is still down in the frame this one opens
    // over it: one press must not answer both questions.
    if (GetWorld().GetTime().FrameCount() == openedFrame_) return;
    const engine::Input& input = engine::Input::Of(GetWorld());
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter")) RequestAccept();
}

void NewProfilePopup::Escape(bool& escapeHandled) {
    // The key is taken either way: for the first profile there is nowhere to go back to.
    escapeHandled = true;
    engine::Button* back = backButton.Get();
    if (back && back->interactable && backAction_) backAction_();
}

void NewProfilePopup::ForceNameInputFocus() {
    engine::InputField* input = nameInput.Get();
    if (!input || input->IsFocused()) return;
    input->ActivateInputField();
    StopRoutine(focusRoutine_);
    focusRoutine_ = StartRoutine([](NewProfilePopup* self) -> engine::Routine {
        co_await engine::NextFrame{};
        if (engine::InputField* field = self->nameInput.Get()) field->SetCaretPosition(static_cast<int>(field->text.size()));
    }(this));
}

void NewProfilePopup::TakeInputView() {
    // Keys and pads belong to the question while it is asked: Return would otherwise also press
    // the selected button of the menu behind it. A pad answers with the accept button.
    if (engine::Button* accept = acceptButton.Get())
        if (auto* selectable = accept->GetGameObject().GetComponent<SelectableObject>()) OverrideStartSlot(selectable);
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void NewProfilePopup::OnClose() {
    Popup::OnClose();
    // Back to the screen behind, with the selection it had.
    ReturnToPreviousView();
    if (engine::InputField* input = nameInput.Get()) input->SetTextWithoutNotify("");
}

void NewProfilePopup::OnPopupClosed() {
    Popup::OnPopupClosed();
    if (engine::InputField* input = nameInput.Get()) input->SetTextWithoutNotify("");
}

}  // namespace Root
