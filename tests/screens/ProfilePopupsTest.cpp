// The profile popups: naming rules, creating, renaming, switching and deleting profiles, the
// are-you-sure question and the save choice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettingsTestWorld.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/core/World.h"
#include "screens/AreYouSurePopup.h"
#include "screens/ChangeProfilePopup.h"
#include "screens/NewProfilePopup.h"
#include "screens/ROOT_SaveChoicePopup.h"
#include "screens/ROOT_SaveInfoPanel.h"
#include "ui/Popup.h"
#include "ui/SkinableButton.h"

namespace {

using Root::ButtonSkinType;
using Root::ChangeProfilePopup;
using Root::NewProfilePopup;
using Root::ProfilePopupType;
using settings_test::SettingsTestWorld;

// Builds the naming popup and the profile list by code, with just the parts they use, on top of
// the shared settings world. Tests act as the player does, by pressing buttons, typing into the
// field and stepping frames, then read the profile's slots and the popups' open state.
class ProfilePopupsTest : public SettingsTestWorld {
protected:
    void SetUp() override {
        SettingsTestWorld::SetUp();
        // Both keys give "Player", the default name. Keys without a translation come back
        // unchanged, which is why the tests compare messages with keys such as
        // "player_name_too_short".
        lang->Translations({{"ui_default_profile_name", "Player"}, {"default_player_name", "Player"}});

        engine::GameObject* naming = Ui("NewProfilePopup", popups);
        naming->AddComponent<engine::Canvas>();
        newProfile = naming->AddComponent<NewProfilePopup>();
        engine::GameObject* field = Ui("NewProfileNameInput", naming);
        nameInput = field->AddComponent<engine::InputField>();
        nameInput->textComponent.Reset(AddText("Text", field));
        placeholder = AddText("Placeholder", field);
        nameInput->placeholder.Reset(placeholder);
        // The field cuts longer text to this length, so a paste of 30 letters keeps 20.
        nameInput->characterLimit = 20;
        newProfile->nameInput.Reset(nameInput);
        accept = AddButton("NewProfileOkButton", naming);
        AddText("Label", &accept->GetGameObject());
        newProfile->acceptButton.Reset(accept);
        back = AddButton("NewProfileBackButton", naming);
        newProfile->backButton.Reset(back);
        newProfile->tipText.Reset(AddText("Tip", naming));
        newProfile->systemMessageText.Reset(AddText("Message", naming));
        ui->newProfilePopup.Reset(newProfile);

        engine::GameObject* choosing = Ui("ChangeProfilePopup", popups);
        choosing->AddComponent<engine::Canvas>();
        changeProfile = choosing->AddComponent<ChangeProfilePopup>();
        // Four places, as many as a player may have profiles. Each holds its own name, checkmark
        // and delete button as children.
        for (int n = 1; n <= 4; ++n) {
            const std::string number = std::to_string(n);
            auto* place = AddButton<Root::SkinableButton>("ProfileSlot_" + number, choosing);
            AddText("Name", &place->GetGameObject());
            Ui("Checkmark", &place->GetGameObject())->AddComponent<engine::Image>();
            AddButton("DeleteProfileButton_" + number, &place->GetGameObject());
            changeProfile->profilesLayout.emplace_back(&place->GetGameObject());
        }
        changeProfile->newProfileButton.Reset(AddButton("NewProfileButton", choosing));
        changeProfile->deleteProfileButton.Reset(AddButton("DeleteProfileButton", choosing));
        changeProfile->okButton.Reset(AddButton("ChangeProfileOkButton", choosing));
        ui->changeProfilePopup.Reset(changeProfile);
        // The references are all set by now. Init comes after the frame, and the tests open the
        // popups only after Init.
        world.Step(0.02f);
        newProfile->Init();
        changeProfile->Init();
    }

    std::string Message() const { return newProfile->systemMessageText->text; }
    // Typing replaces the text as a paste would; the popup's change handler runs.
    void Type(const std::string& text) { nameInput->SetText(text); }
    // Indexes start at 0, while the objects built in SetUp are numbered from 1. The lists read by
    // these helpers are not filled by this fixture; the popup gathers them from the places in
    // profilesLayout.
    std::string PlaceName(int index) const { return changeProfile->_profileNames[static_cast<size_t>(index)]->text; }
    ButtonSkinType PlaceSkin(int index) const { return changeProfile->_profileButtons[static_cast<size_t>(index)]->skinType; }
    bool Checked(int index) const {
        return changeProfile->_profileCheckmarks[static_cast<size_t>(index)]->GetGameObject().ActiveSelf();
    }
    engine::Button* RowDelete(int index) const { return changeProfile->_rowDeleteButtons[static_cast<size_t>(index)].Get(); }
    // The first call subscribes and returns 0, so a test must call it once before the action it
    // wants to count. The count runs on through all cases of a test, which is why they compare
    // differences.
    int ProfileChanges() {
        // Without this guard each call would add another listener and one change would be counted
        // several times.
        if (!counting_) {
            counting_ = true;
            hub->PlayerProfileChanged.Add([this] { ++changes_; });
        }
        return changes_;
    }

    NewProfilePopup* newProfile = nullptr;
    engine::InputField* nameInput = nullptr;
    engine::Text* placeholder = nullptr;
    Root::Button* accept = nullptr;
    Root::Button* back = nullptr;
    ChangeProfilePopup* changeProfile = nullptr;

private:
    bool counting_ = false;
    int changes_ = 0;
};

// A single character that no font holds is enough to refuse the whole name. The Cyrillic "Борис"
// passes with the language's font alone, but the same word followed by Chinese and Thai needs the
// fallback families.
TEST_F(ProfilePopupsTest, ANameInAnyScriptTheFontsHoldIsTakenAndOneTheyLackIsRefused) {
    UseProfile({"Mia"});
    auto& fonts = engine::FontLibrary::Of(engine::World::Current());
    struct Case {
        std::string typed;
        bool withFallbacks;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"Борис 李 ไทย", true, true}, {"ไทย ลี", true, true}, {"さくら", true, true}, {"Nguyễn", true, true},
        // Without the fonts of the other scripts only the language's own font counts.
        {"Борис 李 ไทย", false, false}, {"Борис", false, true},
    };
    newProfile->Open(ProfilePopupType::CREATE, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (c.withFallbacks ? " with fallbacks" : " alone"));
        // Set anew for each case, because the font library keeps the families of the case before.
        fonts.SetFallbackFamilies(c.withFallbacks ? std::vector<std::string>{"Loma", "DroidSansFallbackFull"} : std::vector<std::string>{});
        std::string reason;
        EXPECT_EQ(newProfile->IsNameValid(c.typed, reason), c.valid);
        EXPECT_EQ(reason, c.valid ? "" : "player_name_unsupported_characters");
        // The direct check and the field's change handler have to agree, so the same text goes
        // through both.
        Type(c.typed);
        EXPECT_EQ(accept->interactable, c.valid);
    }
    // Leaves the font library without fallbacks at the end of the test.
    fonts.SetFallbackFamilies({});
}

// Each name goes through the check twice, once directly and once through the field, and both ways
// must give the same verdict and reason.
TEST_F(ProfilePopupsTest, ANameIsCheckedAsAWholeWithTheReasonShown) {
    UseProfile({"Mia", "Bo b"});
    struct Case {
        const char* name;
        std::string typed;
        bool valid;
        const char* reason;
    };
    // Blanks do not count towards the length: "A n" has three characters but two letters, so it is
    // too short. Taken names are compared with their letter case, so "mia" may stand beside "Mia".
    // The control character is written as a separate literal, because in C++ a hex escape would
    // take the following "b" as one more digit.
    const std::vector<Case> cases = {
        {"three letters", "Ann", true, ""},
        {"two letters", "An", false, "player_name_too_short"},
        {"two letters around a blank", "A n", false, "player_name_too_short"},
        {"blanks only", "     ", false, "player_name_too_short"},
        {"an existing name", "Mia", false, "player_name_already_taken"},
        {"an existing name with its blank", "Bo b", false, "player_name_already_taken"},
        {"another letter case", "mia", true, ""},
        {"letters beyond ASCII", "Zoë", true, ""},
        {"a pasted rich-text tag", "<b>Bob</b>x", false, "player_name_invalid_characters"},
        {"a pasted control character", std::string("Bo\x01") + "b", false, "player_name_invalid_characters"},
        {"the reserved blank-slot name", "#blank_slot_name", false, "player_name_reserved"},
        {"a forbidden character inside pasted text", "Jo.Ann", true, ""},
        {"a letter no font holds", "Bob \xF0\x90\xA4\x80", false, "player_name_unsupported_characters"},
    };
    newProfile->Open(ProfilePopupType::CREATE, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, since a valid name is expected to leave the reason empty.
        std::string reason;
        EXPECT_EQ(newProfile->IsNameValid(c.typed, reason), c.valid);
        EXPECT_EQ(reason, c.reason);
        Type(c.typed);  // pasted whole
        // A refused name stays in the field as typed, so the player can correct it; the accept
        // button and the message carry the refusal.
        EXPECT_EQ(nameInput->text, c.typed);
        EXPECT_EQ(accept->interactable, c.valid);
        EXPECT_EQ(Message(), c.reason);
    }
}

// The field repairs text in two ways: a forbidden character at the very end is dropped, and text
// beyond the limit is cut off. Forbidden characters further inside are left alone.
TEST_F(ProfilePopupsTest, AForbiddenLastCharacterIsRemovedAndALongPasteIsCutToTheLimit) {
    UseProfile({"Mia"});
    newProfile->Open(ProfilePopupType::CREATE, nullptr);
    struct Case {
        std::string typed, kept;
    };
    // In the last row 30 letters and a "!" become 20 letters: the "!" lies beyond the limit and
    // nothing else has to go.
    const std::vector<Case> cases = {
        {"Anna!", "Anna"},
        {"Anna_", "Anna"},
        {"Jo.Ann", "Jo.Ann"},  // inside the text it stays
        {std::string(10000, 'x'), std::string(20, 'x')},
        {std::string(30, 'y') + "!", std::string(20, 'y')},
    };
    for (const Case& c : cases) {
        // Shortened, or a failure would print all 10000 characters.
        SCOPED_TRACE(c.typed.substr(0, 12));
        Type(c.typed);
        EXPECT_EQ(nameInput->text, c.kept);
    }
    // A name longer than the limit that reaches the check directly is refused.
    nameInput->characterLimit = 0;
    std::string reason;
    // The field's limit was set to 0 just before, so the refusal comes from the check's own upper
    // bound and not from the field's cut.
    EXPECT_FALSE(newProfile->IsNameValid(std::string(10000, 'z'), reason));
    EXPECT_EQ(reason, "player_name_too_long");
}

// Covers the first start, when the player has to name a profile before anything else: there is no
// way back, and the name must reach the disk at once.
TEST_F(ProfilePopupsTest, TheFirstProfileIsNamedAndSavedAtOnceWithoutWayBack) {
    UsePersistentStore();
    auto profile = UseProfile({});
    // A game without profiles still has one slot, which carries this reserved name. The name rules
    // refuse it as a typed name, so no player can imitate an unnamed slot.
    ASSERT_EQ(profile->CurrentName(), "#blank_slot_name");
    const int changesBefore = ProfileChanges();
    // The overload with a bool opens the popup for the game's first profile.
    newProfile->Open(true);
    EXPECT_FALSE(back->interactable);
    bool handled = false;
    newProfile->Escape(handled);  // the back key goes nowhere
    EXPECT_TRUE(newProfile->isOpen);
    EXPECT_EQ(nameInput->text, "") << "the default name is the placeholder: typing replaces it";
    EXPECT_EQ(placeholder->text, "Player");
    EXPECT_TRUE(accept->interactable) << "the empty field stands for the default name";
    Type("Nora");
    accept->Press();
    EXPECT_FALSE(newProfile->isOpen);
    EXPECT_EQ(profile->CurrentName(), "Nora");
    // The blank slot was renamed; a second one was not added.
    EXPECT_EQ(profile->SlotsCount(), 1);
    // Naming the first profile is not a switch, so no profile change is announced.
    EXPECT_EQ(ProfileChanges(), changesBefore);
    // Saved: a fresh start reads the name back.
    ASSERT_TRUE(engine::SettingsStore::Of(world).FinishBackgroundSaves());
    // A second store reads the folder from disk. The background saves had to finish first, or it
    // could find the state from before the name.
    engine::SettingsStore reread;
    ASSERT_TRUE(reread.Open(saveFolder));
    // Slot 0 is stored under the key "PlayerProfile0"; the search runs over its raw JSON text,
    // quotes included.
    EXPECT_NE(reread.GetString("PlayerProfile0").find("\"playerName\":\"Nora\""), std::string::npos);
    // The flag must not survive the accept, or the next use of the popup would count as the first
    // profile again.
    EXPECT_FALSE(newProfile->EditingFirstProfile);
}

// The field starts empty with the default name as its placeholder; an empty field stands for
// that name, which the usual rules check like a typed one.
TEST_F(ProfilePopupsTest, AnEmptyFieldFallsBackToThePlaceholdersName) {
    struct Case {
        const char* name;
        std::vector<std::string> profiles;  // empty: the game's first profile
        ProfilePopupType type;
        std::vector<std::string> typing;  // the field's texts in turn
        bool acceptable;
        std::string named;  // the current profile's name afterwards
    };
    // In the fourth row the name Player is already in use, so the empty field is refused like a
    // typed duplicate: accept is disabled, pressing it does nothing and the popup stays open. The
    // last two rows show that clearing the field counts the same as never typing.
    const std::vector<Case> cases = {
        {"the first profile, nothing typed", {}, ProfilePopupType::CREATE, {}, true, "Player"},
        {"the first profile, a typed name", {}, ProfilePopupType::CREATE, {"Mia"}, true, "Mia"},
        {"a new profile, nothing typed", {"Mia"}, ProfilePopupType::CREATE, {}, true, "Player"},
        {"a new profile when Player exists: nothing typed is taken", {"Player"}, ProfilePopupType::CREATE, {}, false, "Player"},
        {"typed, then cleared again", {"Mia"}, ProfilePopupType::CREATE, {"Kai", ""}, true, "Player"},
        {"renaming to an empty field", {"Mia"}, ProfilePopupType::EDIT, {""}, true, "Player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = UseProfile(c.profiles);
        // Only the game's first profile uses the bool overload; the other rows open the popup by
        // type.
        if (c.profiles.empty()) newProfile->Open(true);
        else newProfile->Open(c.type, nullptr);
        EXPECT_EQ(placeholder->text, "Player");
        // Renaming is left out here, because there the field starts with the current name.
        if (c.type == ProfilePopupType::CREATE) {
            EXPECT_EQ(nameInput->text, "");
        }
        for (const std::string& text : c.typing) Type(text);
        EXPECT_EQ(accept->interactable, c.acceptable) << Message();
        accept->Press();
        EXPECT_EQ(profile->CurrentName(), c.named);
        EXPECT_EQ(newProfile->isOpen, !c.acceptable);
        // A refused row leaves the popup open, and the next row needs it closed.
        if (newProfile->isOpen) newProfile->Close();
    }
}

// Both types use the same popup and differ in what accept does: CREATE appends a slot, selects it
// and announces the change; EDIT alters the name in the current slot and announces nothing.
TEST_F(ProfilePopupsTest, CreatingAddsSelectsAndAnnouncesANewProfileAndRenamingKeepsTheSlot) {
    struct Case {
        const char* name;
        ProfilePopupType type;
        std::vector<std::string> names;
        std::string current;
        int changes;
    };
    // Starting from Mia and Bo, creating Kai gives three slots with Kai last. Renaming Mia to Kai
    // keeps two slots, with Kai in Mia's old place.
    const std::vector<Case> cases = {
        {"create", ProfilePopupType::CREATE, {"Mia", "Bo", "Kai"}, "Kai", 1},
        {"rename", ProfilePopupType::EDIT, {"Kai", "Bo"}, "Kai", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = UseProfile({"Mia", "Bo"});
        const int before = ProfileChanges();
        int callbacks = 0;
        newProfile->Open(c.type, [&] { ++callbacks; });
        // The field starts with the profile's own name, which is already in the list, so accept
        // stays off until the text changes.
        if (c.type == ProfilePopupType::EDIT) {
            // The unchanged name is refused.
            EXPECT_EQ(nameInput->text, "Mia");
            EXPECT_FALSE(accept->interactable);
            EXPECT_EQ(Message(), "player_name_already_taken");
        }
        Type("Kai");
        accept->Press();
        accept->Press();  // a double click applies once
        EXPECT_EQ(profile->SlotsNames(), c.names);
        EXPECT_EQ(profile->CurrentName(), c.current);
        EXPECT_EQ(ProfileChanges() - before, c.changes);
        // The callback runs once for the two presses, as the slot change does.
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(newProfile->isOpen);
        // The text is cleared on closing, so it cannot turn up in the next profile's field.
        EXPECT_TRUE(nameInput->text.empty());
    }
}

// Return reaches the naming popup through the scripted input. While the settings popup is open
// above it the same key must be ignored, and it works again after the settings close.
TEST_F(ProfilePopupsTest, TheReturnKeyAcceptsUnlessTheSettingsPopupIsShown) {
    auto profile = UseProfile({"Mia"});
    engine::GameObject* settingsObject = Ui("SettingsPopup", popups);
    settingsObject->AddComponent<engine::Canvas>();
    auto* settings = settingsObject->AddComponent<Root::Popup>();
    ui->settingsPopup.Reset(settings);
    newProfile->Open(ProfilePopupType::CREATE, nullptr);
    Type("Kai");
    // One frame passes between opening and the first key, because a Return in the frame that opens
    // the popup does not count.
    world.Step(0.02f);
    EXPECT_TRUE(newProfile->isOpen);
    settings->Open();  // the key belongs to the settings popup now
    engine::Input::Of(world).Script().KeyDown("Return");
    world.Step(0.02f);
    EXPECT_TRUE(newProfile->isOpen);
    settings->Close();
    // The key has to be seen as released for a frame; without that the next KeyDown would be the
    // same long press and not a new one.
    engine::Input::Of(world).Script().KeyUp("Return");
    world.Step(0.02f);
    engine::Input::Of(world).Script().KeyDown("Return");
    world.Step(0.02f);
    EXPECT_FALSE(newProfile->isOpen);
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"Mia", "Kai"}));
}

// Stands for the question asked before the name (the privacy policy): its accept, taken by
// Return on the selection, opens the name question in the same frame.
class OpensOnSubmit : public engine::Component, public engine::SubmitHandler {
public:
    // Must be set before the object can be submitted: calling an empty std::function throws.
    std::function<void()> opens;
    void OnSubmit(engine::BaseEventData&) override { opens(); }
};

// One press answers one question: the Return that opened the name question is not also its
// answer, and the next Return is.
TEST_F(ProfilePopupsTest, TheReturnThatOpensTheNameQuestionDoesNotAlsoAnswerIt) {
    auto profile = UseProfile({"Mia"});
    auto* events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* before = Ui("PrivacyAcceptButton", popups);
    int opened = 0;
    // Opens the name question inside the event system's handling of Return, so both popups meet
    // the same key press in one frame.
    before->AddComponent<OpensOnSubmit>()->opens = [&] {
        ++opened;
        events->SetSelectedGameObject(nullptr);  // its popup closes
        newProfile->Open(ProfilePopupType::CREATE, nullptr);
    };
    world.Step(0.02f);
    // Submit goes to the selected object, so the button has to be selected before Return goes
    // down.
    events->SetSelectedGameObject(before);
    engine::ScriptedInput& keys = engine::Input::Of(world).Script();
    keys.KeyDown("Return");
    world.Step(0.02f);
    // Shows that Return really reached the button; without it the checks below would pass for the
    // wrong reason.
    ASSERT_EQ(opened, 1);
    EXPECT_TRUE(newProfile->isOpen) << "the press that opened the question answered it too";
    EXPECT_EQ(profile->SlotsNames(), std::vector<std::string>{"Mia"});

    // Released for one frame, so that the next Return is a new press.
    keys.KeyUp("Return");
    world.Step(0.02f);
    Type("Kai");
    keys.KeyDown("Return");
    world.Step(0.02f);
    EXPECT_FALSE(newProfile->isOpen);
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"Mia", "Kai"}));
    // The selection was cleared when the first question closed, so the second Return did not reach
    // the old button again.
    EXPECT_EQ(opened, 1);
}

TEST_F(ProfilePopupsTest, ForcingTheFocusPutsTheCaretAfterTheName) {
    UseProfile({"Mia"});
    newProfile->Open(ProfilePopupType::CREATE, nullptr);
    // Opening the popup does not focus the field by itself; that takes the explicit call.
    ASSERT_FALSE(nameInput->IsFocused());
    newProfile->ForceNameInputFocus();
    EXPECT_TRUE(nameInput->IsFocused());
    nameInput->SetCaretPosition(0);
    world.Step(0.02f);
    EXPECT_EQ(nameInput->CaretPosition(), static_cast<int>(nameInput->text.size()));
}

// Choosing a place and switching to it are separate steps: a press on a place moves the highlight,
// and OK applies the choice if it differs from the current profile.
TEST_F(ProfilePopupsTest, ThePlacesShowTheProfilesAndTheChoiceIsConfirmedOnlyForAnotherProfile) {
    auto profile = UseProfile({"Mia", "Bo", "Kai"});
    const int before = ProfileChanges();
    changeProfile->Open();
    ASSERT_TRUE(changeProfile->isOpen);
    // With three profiles the fourth place shows the text for an empty one, has its own skin and
    // cannot be pressed.
    const std::vector<std::string> names = {"Mia", "Bo", "Kai", "ui_empty_profile"};
    const std::vector<ButtonSkinType> skins = {ButtonSkinType::activeProfile, ButtonSkinType::profile, ButtonSkinType::profile,
                                               ButtonSkinType::emptyProfile};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PlaceName(i), names[static_cast<size_t>(i)]);
        EXPECT_EQ(PlaceSkin(i), skins[static_cast<size_t>(i)]);
        EXPECT_EQ(Checked(i), i == 0);
        EXPECT_EQ(changeProfile->_profileButtons[static_cast<size_t>(i)]->interactable, i < 3);
    }
    EXPECT_TRUE(changeProfile->newProfileButton->interactable);

    changeProfile->okButton->Press();  // the current profile: nothing, the popup stays
    EXPECT_TRUE(changeProfile->isOpen);
    // Called directly, because the place's button is disabled and a press would not show whether
    // the handler itself refuses.
    changeProfile->OnClickProfile(3);  // an empty place cannot be chosen
    EXPECT_EQ(changeProfile->selectedProfileIndex, 0);

    changeProfile->_profileButtons[2]->Press();
    // The old place has to lose the active skin and its checkmark as well, or two profiles would
    // look chosen.
    EXPECT_EQ(PlaceSkin(2), ButtonSkinType::activeProfile);
    EXPECT_EQ(PlaceSkin(0), ButtonSkinType::profile);
    EXPECT_TRUE(Checked(2));
    EXPECT_FALSE(Checked(0));
    changeProfile->okButton->Press();
    changeProfile->okButton->Press();  // a double click switches once
    EXPECT_FALSE(changeProfile->isOpen);
    EXPECT_EQ(profile->CurrentName(), "Kai");
    // One change in all: neither OK on the current profile, nor choosing a place, nor the second
    // OK adds another.
    EXPECT_EQ(ProfileChanges() - before, 1);
}

// The limit is kept twice: the list disables its button, and the naming popup itself adds nothing
// when it is opened by another way.
TEST_F(ProfilePopupsTest, WithFourProfilesNoFifthCanBeCreated) {
    auto profile = UseProfile({"Mia", "Bo", "Kai", "Lu"});
    changeProfile->Open();
    EXPECT_FALSE(changeProfile->newProfileButton->interactable);
    // Even when asked directly, a fifth name has nowhere to go.
    newProfile->Open(ProfilePopupType::CREATE, nullptr);
    Type("Sam");
    accept->Press();
    EXPECT_EQ(profile->SlotsCount(), 4);
    // The refused creation must not move the selection either.
    EXPECT_EQ(profile->CurrentName(), "Mia");
}

// Each case first declines and then confirms the same deletion, so one run covers both answers.
// Whatever is deleted, a current profile must remain.
TEST_F(ProfilePopupsTest, DeletingAskFirstThenLeavesAValidCurrentProfile) {
    struct Case {
        const char* name;
        std::vector<std::string> profiles;
        int current, deleted;
        std::vector<std::string> left;
        std::string currentAfter;
        bool namingOpens;
    };
    // Deleting index 0 while Kai at index 2 is current moves Kai to index 1, and Kai stays
    // current. Deleting the current Bo at index 1 lets Kai slide into that index and become
    // current. If the deleted one was last, the selection falls back to the new last slot.
    // Deleting the only profile leaves a blank slot, and the naming popup opens.
    const std::vector<Case> cases = {
        {"another profile", {"Mia", "Bo", "Kai"}, 2, 0, {"Bo", "Kai"}, "Kai", false},
        {"the current profile", {"Mia", "Bo", "Kai"}, 1, 1, {"Mia", "Kai"}, "Kai", false},
        {"the current and last profile", {"Mia", "Bo"}, 1, 1, {"Mia"}, "Mia", false},
        {"the only profile", {"Mia"}, 0, 0, {"#blank_slot_name"}, "#blank_slot_name", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (newProfile->isOpen) newProfile->Close();
        auto profile = UseProfile(c.profiles);
        // Selected before the count is read, so this switch is not taken for part of the deletion.
        profile->SelectSlot(c.current);
        const int before = ProfileChanges();
        changeProfile->Open();
        RowDelete(c.deleted)->Press();
        ASSERT_TRUE(QuestionOpen());
        EXPECT_EQ(QuestionTitle(), "ui_delete_profile_header");
        // The untranslated key runs straight into the name, as in "ui_delete_profile_contentMia?".
        EXPECT_EQ(confirmation->descriptionText->text, "ui_delete_profile_content" + c.profiles[static_cast<size_t>(c.deleted)] + "?");
        Decline();  // nothing goes, the places come back
        EXPECT_EQ(profile->SlotsNames(), c.profiles);
        EXPECT_TRUE(changeProfile->isOpen);

        RowDelete(c.deleted)->Press();
        Confirm();
        EXPECT_EQ(profile->SlotsNames(), c.left);
        EXPECT_EQ(profile->CurrentName(), c.currentAfter);
        ASSERT_NE(profile->SelectedSlot(), nullptr);
        // One change is announced even when a profile other than the current one was deleted, and
        // the declined question adds none.
        EXPECT_EQ(ProfileChanges() - before, 1);
        EXPECT_EQ(newProfile->isOpen, c.namingOpens);
        // Exactly one of the two popups is open afterwards: naming if nothing is left, the list
        // otherwise.
        EXPECT_EQ(changeProfile->isOpen, !c.namingOpens);
        if (c.namingOpens) {
            EXPECT_EQ(newProfile->profilePopupType, ProfilePopupType::CREATE);
            EXPECT_EQ(nameInput->text, "") << "an unnamed slot: the field waits empty, the default as its placeholder";
            EXPECT_EQ(placeholder->text, "Player");
            EXPECT_FALSE(back->interactable) << "the unnamed slot has nowhere to go back to";
        }
        // The list got shorter, so an index kept from before could point past its end.
        EXPECT_LT(changeProfile->selectedProfileIndex, profile->SlotsCount());
    }
}

// Keys and pads walk the places, not the menu hidden under the popup: the popup is the current
// view while it is open, the question takes the view while it asks, and after the answer the
// places have it again; closed, the popup gives it back.
TEST_F(ProfilePopupsTest, TheChangeProfilePopupTakesTheKeysAndPadsAndHasThemAgainAfterADelete) {
    auto profile = UseProfile({"Mia", "Bo"});
    engine::GameObject* menuObject = Ui("MainMenu", popups);
    // Held as an InputView, the type in which the input keeps its current view.
    Root::InputView* menu = menuObject->AddComponent<Root::Popup>();
    input->SetView(menu);
    ASSERT_EQ(input->CurrentView.Get(), menu);

    changeProfile->Open();
    EXPECT_EQ(input->CurrentView.Get(), changeProfile) << "the keys still walk the menu under the popup";
    RowDelete(1)->Press();
    ASSERT_TRUE(QuestionOpen());
    // While it asks, the question must hold the view, or the keys would move through the list
    // behind it.
    EXPECT_EQ(input->CurrentView.Get(), confirmation);
    Confirm();
    EXPECT_EQ(profile->SlotsNames(), std::vector<std::string>{"Mia"});
    ASSERT_TRUE(changeProfile->isOpen);
    EXPECT_EQ(input->CurrentView.Get(), changeProfile) << "after the delete the keys walk what lies under the places";

    // Declining takes a different path from confirming, and the view has to come back to the list
    // on both.
    RowDelete(0)->Press();
    Decline();
    EXPECT_EQ(input->CurrentView.Get(), changeProfile);
    changeProfile->Close();
    // Closing restores the view that was set before the list opened, here the menu.
    EXPECT_EQ(input->CurrentView.Get(), menu);
}

// This popup is not part of the fixture, so the test builds and initialises it here. Each case
// answers No first and Yes afterwards.
TEST_F(ProfilePopupsTest, TheAreYouSureQuestionDeletesOrResetsOnlyOnYes) {
    engine::GameObject* object = Ui("AreYouSurePopup", popups);
    object->AddComponent<engine::Canvas>();
    auto* sure = object->AddComponent<Root::AreYouSurePopup>();
    sure->titleLabel.Reset(AddText("Title", object));
    sure->profileLabel.Reset(AddText("Profile", object));
    sure->yesButton.Reset(AddButton("YesButton", object));
    sure->noButton.Reset(AddButton("NoButton", object));
    world.Step(0.02f);
    sure->Init();
    struct Case {
        const char* name;
        Root::AreYouSurePopup::InfoType type;
        bool profileShown;
        std::vector<std::string> afterYes;
    };
    // Single deletes the profile at the given index, here 1, so Bo goes. All ends with one blank
    // slot, the same state as a game without profiles, and hides the profile label because no
    // single name applies.
    const std::vector<Case> cases = {
        {"one profile", Root::AreYouSurePopup::InfoType::Single, true, {"Mia", "Kai"}},
        {"all profiles", Root::AreYouSurePopup::InfoType::All, false, {"#blank_slot_name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = UseProfile({"Mia", "Bo", "Kai"});
        sure->Open(c.type, 1);
        EXPECT_EQ(sure->profileLabel->GetGameObject().ActiveSelf(), c.profileShown);
        if (c.profileShown) {
            EXPECT_EQ(sure->profileLabel->text, "Bo");
        }
        sure->noButton->Press();
        EXPECT_EQ(profile->SlotsCount(), 3);
        EXPECT_TRUE(changeProfile->isOpen);
        // No leads back to the profile list. It is closed here, so that the second question starts
        // from the same state as the first.
        changeProfile->Close();

        sure->Open(c.type, 1);
        sure->yesButton->Press();
        sure->yesButton->Press();  // a double click deletes once
        // After a single deletion, a second one at index 1 would also take Kai; the names show
        // that the second press had no effect.
        EXPECT_EQ(profile->SlotsNames(), c.afterYes);
        EXPECT_FALSE(sure->isOpen);
        // Which popup follows a Yes depends on the case, so both are checked and closed before the
        // next one.
        if (newProfile->isOpen) newProfile->Close();
        if (changeProfile->isOpen) changeProfile->Close();
    }
}

// The popup shows two saves side by side and leaves the decision to its caller: the buttons run
// the callbacks given to Open and do nothing else.
TEST_F(ProfilePopupsTest, TheSaveChoiceDescribesBothSavesAndRunsOnlyTheGivenCallbacks) {
    auto profile = UseProfile({"Mia"});
    engine::GameObject* object = Ui("SaveChoicePopup", popups);
    object->AddComponent<engine::Canvas>();
    auto* choice = object->AddComponent<Root::ROOT_SaveChoicePopup>();
    choice->deviceButton.Reset(AddButton("DeviceButton", object));
    choice->cloudButton.Reset(AddButton("CloudButton", object));
    std::vector<Root::ROOT_SaveInfoPanel*> panels;
    // The order matters: panels[0] becomes the device panel and panels[1] the cloud panel below.
    for (const char* name : {"DevicePanel", "CloudPanel"}) {
        engine::GameObject* panel = Ui(name, object);
        auto* info = panel->AddComponent<Root::ROOT_SaveInfoPanel>();
        info->levelText.Reset(AddText("Level", panel));
        info->premiumCurrencyText.Reset(AddText("Currency", panel));
        panels.push_back(info);
    }
    choice->deviceSaveInfoPanel.Reset(panels[0]);
    choice->cloudSaveInfoPanel.Reset(panels[1]);
    lang->Translations({{"level", "Level"}});
    world.Step(0.02f);
    choice->Init();

    // Both saves carry the same name and differ in currency, 12 and 40, so swapped panels would
    // show. They are locals passed by address and outlive each use of the popup in this test.
    Root::ROOT_Slot device("Mia"), cloud("Mia");
    device.premiumCurrency = 12;
    cloud.premiumCurrency = 40;
    std::vector<std::string> chosen;
    choice->Open(&device, &cloud, [&] { chosen.push_back("device"); }, nullptr);
    EXPECT_EQ(panels[0]->premiumCurrencyText->text, "12");
    EXPECT_EQ(panels[1]->premiumCurrencyText->text, "40");
    // No current level: both panels show level 0.
    EXPECT_EQ(panels[0]->levelText->text, "Level 0");
    choice->cloudButton->Press();  // no callback given: nothing
    // Pressed after the cloud button, so the list below would also reveal a callback run by
    // mistake for the missing one.
    choice->deviceButton->Press();
    EXPECT_EQ(chosen, std::vector<std::string>{"device"});
    EXPECT_TRUE(choice->isOpen);  // the callbacks decide whether it closes
    // Nor does the back key close it: it goes on, the choice still to be made.
    EXPECT_FALSE(ui->TryHandlingEscapeByOpenedPopups());
    EXPECT_TRUE(choice->isOpen);
    EXPECT_EQ(chosen, std::vector<std::string>{"device"});
}

// Goes through the buttons that move between the two popups and presses each twice; the second
// press must find nothing left to do.
TEST_F(ProfilePopupsTest, ADoubleClickOnTheProfileButtonsIsHarmless) {
    auto profile = UseProfile({"Mia", "Bo"});
    changeProfile->Open();
    changeProfile->newProfileButton->Press();
    changeProfile->newProfileButton->Press();
    EXPECT_TRUE(newProfile->isOpen);
    // The list closes when naming opens, and the back button reverses that.
    EXPECT_FALSE(changeProfile->isOpen);
    back->Press();
    back->Press();  // back to the places once
    EXPECT_FALSE(newProfile->isOpen);
    EXPECT_TRUE(changeProfile->isOpen);
    // This button deletes the selected profile, unlike the ones inside the places. Mia is current,
    // so the question is about her.
    changeProfile->deleteProfileButton->Press();
    changeProfile->deleteProfileButton->Press();  // one question
    Confirm();
    // If the second answer counted too, Bo would be deleted as well and only a blank slot would
    // remain.
    Confirm();
    EXPECT_EQ(profile->SlotsNames(), std::vector<std::string>{"Bo"});
}

}  // namespace
