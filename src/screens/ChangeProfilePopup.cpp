/*
 * Shows the profile slots as a row of places and lets the player switch, create or delete one.
 * CollectPlaces gathers each place's widgets once into parallel lists, Open fills them from the
 * slots, and a click only moves the mark until the OK button saves the choice. Deleting goes
 * through the confirmation popup, whose callbacks bring this popup back. AfterProfileDeleted is
 * static because AreYouSurePopup ends its own deletions with it too.
 */
#include "screens/ChangeProfilePopup.h"

#include <algorithm>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/NewProfilePopup.h"
#include "screens/ROOT_MainMenu.h"
#include "ui/ConfirmationPopup.h"
#include "ui/InputManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableButton.h"

namespace Root {

namespace {

// Null without a UI manager or when the field holds another kind of popup, so callers check the
// result.
NewProfilePopup* NewProfile() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? dynamic_cast<NewProfilePopup*>(ui->newProfilePopup.Get()) : nullptr;
}

void RefreshMainMenuName() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (auto* menu = ui ? dynamic_cast<ROOT_MainMenu*>(ui->mainMenu.Get()) : nullptr) menu->UpdateProfile();
}

// Gives null for an index out of range as well as for an empty entry. With four places, -1 and 4
// both give null, so callers need a single check.
template <class T>
T* At(const std::vector<engine::Weak<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace

void ChangeProfilePopup::Init() {
    Popup::Init();
    Bind();
}

void ChangeProfilePopup::Start() {
    Popup::Start();
    Bind();
}

void ChangeProfilePopup::Bind() {
    // Collecting has its own flag, apart from the buttons' one, because Open may need the places
    // before Init or Start has run.
    CollectPlaces();
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (engine::Button* button = newProfileButton.Get()) button->onClick.Add(this, [this] {
        Close();
        if (NewProfilePopup* popup = NewProfile()) popup->Open(ProfilePopupType::CREATE, nullptr);
    });
    if (engine::Button* button = deleteProfileButton.Get()) button->onClick.Add(this, [this] { OnClickDeleteProfile(); });
    if (engine::Button* button = okButton.Get()) button->onClick.Add(this, [this] { OnClickOkButton(); });
}

// Each place adds one entry to every list, a null one where a widget is missing. This keeps index
// i pointing at the same place in all lists, and at slot i of the profile.
void ChangeProfilePopup::CollectPlaces() {
    if (placesCollected_) return;
    placesCollected_ = true;
    for (size_t i = 0; i < profilesLayout.size(); ++i) {
        engine::GameObject* place = profilesLayout[i].Get();
        SkinableButton* button = place ? place->GetComponentInChildren<SkinableButton>(true) : nullptr;
        engine::Text* name = button ? button->GetGameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
        engine::GameObject* mark = place ? place->Find(CHECKMARK_NAME) : nullptr;
        _profileButtons.emplace_back(button);
        _profileNames.emplace_back(name);
        _profileCheckmarks.emplace_back(mark ? mark->GetComponent<engine::Image>() : nullptr);
        // Names count from 1 and indices from 0, so place 0 looks for "DeleteProfileButton_1".
        engine::GameObject* rowDelete = place ? place->Find(ROW_DELETE_PREFIX + std::to_string(i + 1)) : nullptr;
        engine::Button* deleteButton = rowDelete ? rowDelete->GetComponent<engine::Button>() : nullptr;
        _rowDeleteButtons.emplace_back(deleteButton);
        const int index = static_cast<int>(i);
        if (button) button->onClick.Add(this, [this, index] { OnClickProfile(index); });
        // A row's own delete button chooses its row first.
        if (deleteButton) deleteButton->onClick.Add(this, [this, index] {
            OnClickProfile(index);
            // OnClickProfile refuses an index without a slot and leaves the old choice standing;
            // without this check the delete would then go to that other profile.
            if (selectedProfileIndex == index) OnClickDeleteProfile();
        });
    }
}

// The skin is applied again only when it changes, while the checkmark is set on every call.
void ChangeProfilePopup::SetPlace(int index, ButtonSkinType skin, bool checkmark) {
    if (SkinableButton* button = At(_profileButtons, index); button && button->skinType != skin) {
        button->skinType = skin;
        button->UIGameSkin();
    }
    if (engine::Image* mark = At(_profileCheckmarks, index)) mark->GetGameObject().SetActive(checkmark);
}

// Works in two passes: every place is first made empty and locked, then those with a slot are
// filled. With four places and two slots, places 2 and 3 stay empty, and nothing from an earlier
// opening is left over.
void ChangeProfilePopup::Open() {
    CollectPlaces();
    const int places = static_cast<int>(_profileButtons.size());
    for (int i = 0; i < places; ++i) {
        if (SkinableButton* button = At(_profileButtons, i)) button->interactable = false;
        // An empty place has nothing to delete.
        if (engine::Button* button = At(_rowDeleteButtons, i)) button->GetGameObject().SetActive(false);
        if (engine::Text* name = At(_profileNames, i)) name->text = ROOT_LangManager::Translate("ui_empty_profile");
        SetPlace(i, ButtonSkinType::emptyProfile, false);
    }
    // Both go back to -1, so the choice of an earlier opening cannot reach OK or delete when no
    // slot proves to be the current one.
    _currentProfile = -1;
    selectedProfileIndex = -1;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const std::vector<std::string> names = profile ? profile->SlotsNames() : std::vector<std::string>{};
    const std::string current = profile ? profile->CurrentName() : std::string();
    for (int i = 0; i < std::min(places, static_cast<int>(names.size())); ++i) {
        if (SkinableButton* button = At(_profileButtons, i)) button->interactable = true;
        if (engine::Button* button = At(_rowDeleteButtons, i)) button->GetGameObject().SetActive(true);
        const std::string& slotName = names[static_cast<size_t>(i)];
        if (engine::Text* name = At(_profileNames, i))
            name->text = slotName == CONSTANTS::DEFAULT_PLAYER_NAME ? ROOT_LangManager::Translate("default_player_name") : slotName;
        // The selected slot is the current one, also when two slots share a name.
        const bool isCurrent = profile && i == profile->SelectedSlotIndex() && slotName == current;
        SetPlace(i, isCurrent ? ButtonSkinType::activeProfile : ButtonSkinType::profile, isCurrent);
        // The current profile starts out chosen, so pressing OK without another click changes
        // nothing.
        if (isCurrent) _currentProfile = selectedProfileIndex = i;
    }
    if (engine::Button* button = newProfileButton.Get()) button->interactable = profile && profile->AreThereAnyAvailableSlots();
    Popup::Open();
    // Keys and pads walk its places, not the menu's buttons hidden under it.
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

// Only moves the mark and remembers the index; the profile itself changes in OnClickOkButton. The
// limit is the smaller of slots and places, so with two slots an index of 2 is refused.
void ChangeProfilePopup::OnClickProfile(int index) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile || index < 0 || index >= std::min(profile->SlotsCount(), static_cast<int>(_profileButtons.size()))) return;
    // The former choice loses its mark first, so one place at most looks chosen.
    if (selectedProfileIndex >= 0 && selectedProfileIndex != index) SetPlace(selectedProfileIndex, ButtonSkinType::profile, false);
    selectedProfileIndex = index;
    SetPlace(index, ButtonSkinType::activeProfile, true);
}

void ChangeProfilePopup::OnClickOkButton() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile || !isOpen || IsClosing()) return;
    if (selectedProfileIndex < 0 || selectedProfileIndex >= profile->SlotsCount() || selectedProfileIndex == _currentProfile) return;
    // The slot is selected before saving and before the menu reads the name; listeners hear of the
    // change last, once the new profile is in place.
    profile->SelectSlot(selectedProfileIndex);
    profile->Save(false);
    RefreshMainMenuName();
    Close();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPlayerProfileChanged();
}

void ChangeProfilePopup::OnClickDeleteProfile() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile || !isOpen || IsClosing()) return;
    if (selectedProfileIndex < 0 || selectedProfileIndex >= profile->SlotsCount()) return;
    // Index and name are copied now because the question is answered later, and Open resets
    // selectedProfileIndex. The callback deletes the profile that was asked about.
    const int index = selectedProfileIndex;
    const std::string name = profile->SlotsNames()[static_cast<size_t>(index)];
    Close();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* confirmation = ui ? ui->confirmationPopup.Get() : nullptr;
    // With no way to ask, nothing is deleted.
    if (!confirmation) {
        ROOT_DebugManager::LogError("ChangeProfilePopup: no confirmation popup to ask before deleting a profile");
        return;
    }
    const std::string shown = name == CONSTANTS::DEFAULT_PLAYER_NAME ? ROOT_LangManager::Translate("default_player_name") : name;
    confirmation->Open(
        [this, index] {
            ROOT_PlayerProfile* p = Reach<ROOT_PlayerProfile>();
            // Checked again at the time of the answer, as the number of slots may differ from when
            // the question was put.
            if (!p || index >= p->SlotsCount()) return;
            p->DeleteSlot(index);
            AfterProfileDeleted();
            // Keeps the index within the remaining slots: deleting slot 3 of four leaves three,
            // and min(3, 2) gives 2. It matters when the name popup is open, since Open below sets
            // the index anew.
            selectedProfileIndex = std::min(selectedProfileIndex, p->SlotsCount() - 1);
            NewProfilePopup* naming = NewProfile();
            // When the last profile went, AfterProfileDeleted may have opened the name popup, and
            // reopening this one would compete with it.
            if (!naming || !naming->isOpen) Open();
        },
        [this] { Open(); }, ROOT_LangManager::Translate("ui_delete_profile_header"),
        ROOT_LangManager::Translate("ui_delete_profile_content") + shown + "?", ROOT_LangManager::Translate("ui_yes"),
        ROOT_LangManager::Translate("ui_no"), {}, {}, ButtonSkinType::confirmation, ButtonSkinType::cancel, true, true);
}

// Expects the slot to be deleted already, since it judges by the slots that are left. It refreshes
// the menu's name line in either case.
void ChangeProfilePopup::AfterProfileDeleted() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    RefreshMainMenuName();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The last profile went: its unnamed replacement asks for a name at once.
    if (profile->SlotsCount() == 1 && profile->CurrentName() == CONSTANTS::DEFAULT_PLAYER_NAME) {
        // AreYouSurePopup opens this popup just before calling here, so it may have to make way
        // for the name popup. One that is closed or closing is left alone.
        if (ui)
            if (Popup* change = ui->changeProfilePopup.Get(); change && change->IsOpen() && !change->IsClosing()) change->Close();
        if (NewProfilePopup* naming = NewProfile()) naming->Open(ProfilePopupType::CREATE, nullptr);
    }
    if (ROOT_ButtonBlocker* blocker = ui ? ui->buttonBlocker.Get() : nullptr) blocker->Hide();
}

void ChangeProfilePopup::OnClickResetButton() { Close(); }

}  // namespace Root
