/*
 * Holds a yes/no question about deleting profiles. Open stores what is to be deleted and fills the
 * labels before the popup shows, and the button handlers later act on those stored values. A yes
 * changes the profile and then hands over to ChangeProfilePopup for the follow-up, while a no only
 * leads back to that popup. Bind runs from both Init and Start, and its flag keeps each button
 * from being subscribed twice.
 */
#include "screens/AreYouSurePopup.h"

#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ChangeProfilePopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

void OpenChangeProfile() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (Popup* change = ui ? ui->changeProfilePopup.Get() : nullptr) change->Open();
}

}  // namespace

void AreYouSurePopup::Init() {
    Popup::Init();
    Bind();
}

void AreYouSurePopup::Start() {
    Popup::Start();
    Bind();
}

void AreYouSurePopup::Bind() {
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (engine::Button* yes = yesButton.Get()) yes->onClick.Add(this, [this] { OnYes(); });
    if (engine::Button* no = noButton.Get()) no->onClick.Add(this, [this] { OnNo(); });
}

// The kind and the slot are kept for OnYes, which runs later from a button and gets no arguments.
void AreYouSurePopup::Open(InfoType type, int slotIndex) {
    _type = type;
    _slotIndex = slotIndex;
    engine::Text* title = titleLabel.Get();
    engine::Text* profileName = profileLabel.Get();
    if (type == InfoType::All) {
        if (title) {
            title->text = ROOT_LangManager::Translate("ui_reset_all_profiles_question");
            title->alignment = engine::TextAnchor::MiddleCenter;
        }
        // A reset names no single profile, so the name line is hidden; the other branch has to
        // switch it on again.
        if (profileName) profileName->GetGameObject().SetActive(false);
    } else {
        if (title) {
            title->text = ROOT_LangManager::Translate("ui_delete_profile_question");
            title->alignment = engine::TextAnchor::UpperCenter;
        }
        if (profileName) {
            const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
            const std::vector<std::string> names = profile ? profile->SlotsNames() : std::vector<std::string>{};
            // An index outside the list gives an empty name: with three names, 0 to 2 are looked
            // up, while -1 and 3 are not.
            std::string name = slotIndex >= 0 && slotIndex < static_cast<int>(names.size()) ? names[static_cast<size_t>(slotIndex)] : "";
            // The default name is a stored marker, so the player sees its translation instead.
            if (name == CONSTANTS::DEFAULT_PLAYER_NAME) name = ROOT_LangManager::Translate("default_player_name");
            profileName->text = name;
            profileName->GetGameObject().SetActive(true);
        }
    }
    Popup::Open();
}

void AreYouSurePopup::OnYes() {
    // A second press while the popup closes asks nothing more of the profile.
    if (!isOpen || IsClosing()) return;
    Close();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    if (_type == InfoType::All) {
        profile->ResetAll();
    } else {
        if (_slotIndex < 0 || _slotIndex >= profile->SlotsCount()) return;
        profile->DeleteSlot(_slotIndex);
    }
    // This order matters: opening refills the places from the slots left after the deletion, and
    // AfterProfileDeleted may then close that popup again to ask for a name.
    OpenChangeProfile();
    ChangeProfilePopup::AfterProfileDeleted();
}

void AreYouSurePopup::OnNo() {
    if (!isOpen || IsClosing()) return;
    Close();
    OpenChangeProfile();
}

// The key counts as handled even when OnNo ignores it because the popup is already closing.
void AreYouSurePopup::Escape(bool& escapeHandled) {
    escapeHandled = true;
    engine::Button* no = noButton.Get();
    if (no && no->GetGameObject().ActiveInHierarchy()) OnNo();
    else Close();
}

}  // namespace Root
