// The settings and profile popups as tools/scenes/settings.py writes them into the base scene,
// loaded from the test copy it writes beside: the names scripts click and a walk through each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "screens/ChangeProfilePopup.h"
#include "screens/NewProfilePopup.h"
#include "screens/ROOT_SettingsPopup.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::ROOT_SettingsPopup;

class SettingsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The profile is made current, with slot 0 selected, before the scene loads. The fixture
        // keeps its own shared pointer to it, so a test can read back from the profile itself what
        // a popup wrote.
        profile_ = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::ROOT_PlayerProfile::SetCurrent(profile_);
        profile_->SelectSlot(0);
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(world_).SetSceneFolder(GAME_TEST_FIXTURES_DIR "/scenes");
        // A fatal failure here or at the check of ui_ ends SetUp, and gtest then skips the test
        // body, so the tests use ui_ without checking it again.
        ASSERT_NE(engine::SceneFiles::Of(world_).LoadScene("settings_popups"), nullptr);
        world_.Step(0.02f);
        ui_ = Root::Reach<Root::ROOT_UIManager>();
        ASSERT_NE(ui_, nullptr);
        ui_->Init();
    }
    static std::string NameOf(const engine::Component* component) {
        return component ? component->GetGameObject().Name() : "<none>";
    }

    engine::World world_;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile_;
    Root::ROOT_UIManager* ui_ = nullptr;
};

TEST_F(SettingsSceneTest, TheSettingsPopupHasItsNamedButtonsAndOpensInTwoStages) {
    // The cast gives null both for an empty field and for a popup of another class, so the one
    // check below covers both.
    auto* popup = dynamic_cast<ROOT_SettingsPopup*>(ui_->settingsPopup.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(NameOf(popup->mapButton.Get()), "BackToMapButton");
    EXPECT_EQ(NameOf(popup->restartButton.Get()), "RestartButton");
    EXPECT_EQ(NameOf(popup->settingsButton.Get()), "SettingsPanelButton");
    ASSERT_EQ(popup->difficultyToggles.size(), 3u);
    for (const auto& toggle : popup->difficultyToggles) EXPECT_NE(toggle.Get(), nullptr);
    EXPECT_NE(popup->showHintToggle.Get(), nullptr);
    EXPECT_NE(popup->musicSlider.Get(), nullptr);
    EXPECT_NE(popup->buttonBlocker.Get(), nullptr);

    // Open stops at the half-open stage with the settings content inactive, and the settings
    // button leads on to the full popup. Escape walks the same way back one stage per call, so it
    // takes two calls to close.
    popup->Open();
    ASSERT_TRUE(popup->IsHalfOpen());
    EXPECT_FALSE(popup->settingsContent->ActiveSelf());
    popup->settingsButton->Press();
    EXPECT_FALSE(popup->IsHalfOpen());
    EXPECT_TRUE(popup->settingsContent->ActiveInHierarchy());
    EXPECT_TRUE(ui_->TryHandlingEscapeByOpenedPopups());  // back to the column
    EXPECT_TRUE(popup->IsHalfOpen());
    EXPECT_TRUE(ui_->TryHandlingEscapeByOpenedPopups());  // closed
    EXPECT_FALSE(popup->isOpen);
}

TEST_F(SettingsSceneTest, TheFirstNameIsTypedAcceptedAndShownInItsPlace) {
    auto* naming = dynamic_cast<Root::NewProfilePopup*>(ui_->newProfilePopup.Get());
    auto* places = dynamic_cast<Root::ChangeProfilePopup*>(ui_->changeProfilePopup.Get());
    ASSERT_NE(naming, nullptr);
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(NameOf(naming->nameInput.Get()), "NewProfileNameInput");
    EXPECT_EQ(NameOf(naming->acceptButton.Get()), "NewProfileOkButton");

    naming->Open(true);
    naming->nameInput->SetText("Nora");
    naming->acceptButton->Press();
    EXPECT_EQ(profile_->CurrentName(), "Nora");

    places->Open();
    ASSERT_EQ(places->profilesLayout.size(), 4u);
    // Scene names count from 1 and the vectors from 0: n = 4 reads index 3 and expects
    // "ProfileSlot_4" and "DeleteProfileButton_4".
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        engine::GameObject* place = places->profilesLayout[static_cast<size_t>(n - 1)].Get();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->Name(), "ProfileSlot_" + std::to_string(n));
        engine::Button* remove = places->_rowDeleteButtons[static_cast<size_t>(n - 1)].Get();
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->GetGameObject().Name(), "DeleteProfileButton_" + std::to_string(n));
        // Only "Nora" in slot 0 has been named, so the comparison is true for n = 1 and the
        // buttons of places 2 to 4 must be inactive.
        EXPECT_EQ(remove->GetGameObject().ActiveSelf(), n == 1);  // only a place with a profile
    }
    EXPECT_EQ(places->_profileNames[0]->text, "Nora");
}

}  // namespace
