#pragma once
// A world for the settings and profile popups: the event hub, translations, the UI manager
// with its popup layer and blocker, the input manager, a level launcher and an app root that
// record what is asked of them, a mechanic's level manager that records pauses, and a profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"
#include "support/FakeLevelManager.h"
#include "ui/Button.h"
#include "ui/ConfirmationPopup.h"
#include "ui/InputManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableButton.h"

namespace settings_test {

// The level being played (or none) and what the pause menu asked of it.
class Launcher : public testsupport::FakeLevelLauncher {
public:
    bool cutsceneRunning = false;
    bool scoreAnimation = false;
    int restarts = 0;

    Launcher() { levelID.clear(); }
    bool IsCutsceneRunning() const override { return cutsceneRunning; }
    void Restart() override { ++restarts; }
    void EnableScoreAnimation(bool enable) override { scoreAnimation = enable; }
};

// The mechanic's level: pauses, resumes and leaving for the map, in order.
class LevelManager : public testsupport::FakeLevelManager {
public:
    std::vector<std::string> calls;
    testsupport::FakeAppRoot* app = nullptr;
    Launcher* launcher = nullptr;
    void PauseGame(bool unpause) override { calls.push_back(unpause ? "resume" : "pause"); }
    void BackToMainMenu() override {
        calls.push_back(launcher && launcher->skips.gameplay ? "back to map, gameplay skipped" : "back to map");
        if (app) app->LoadMap();
    }
    void MarkSummarySeen() override { calls.push_back("summary seen"); }
};

class SettingsTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);

        engine::GameObject* manager = world.CreateObject("MainManager");
        hub = manager->AddComponent<Root::ROOT_EventManager>();
        lang = manager->AddComponent<Root::ROOT_LangManager>();
        ui = manager->AddComponent<Root::ROOT_UIManager>();
        input = manager->AddComponent<Root::InputManager>();
        engine::GameObject* appObject = world.CreateObject("App");
        app = appObject->AddComponent<testsupport::FakeAppRoot>();
        launcher = world.CreateObject("LevelLauncher")->AddComponent<Launcher>();
        timeline = world.CreateObject("Timeline")->AddComponent<Root::ROOT_Timeline>();
        levelManager.app = app;
        levelManager.launcher = launcher;

        // The scene's UI layout: popups and their dim under "Popups", the blocker last there,
        // the layer above the blocker under "Overlay".
        engine::GameObject* canvas = Ui("UICanvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        popups = Ui("Popups", canvas);
        dim = Ui("PopupDim", popups);
        ui->popupDim.Reset(dim);
        overlay = Ui("Overlay", canvas);
        ui->UITutorialBubbleCanvas.Reset(Ui("UITutorialBubbleCanvas", overlay));
        ui->buttonsAboveButtonBlockerParent.Reset(Ui("AboveBlocker", overlay));
        confirmation = Root::ConfirmationPopup::Create();
        ui->confirmationPopup.Reset(confirmation);
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        if (!saveFolder.empty()) std::filesystem::remove_all(saveFolder);
    }

    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) {
        return world.CreateObject(name, parent, true);
    }
    template <class B = Root::Button>
    B* AddButton(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = Ui(name, parent);
        object->AddComponent<engine::Image>();
        object->AddComponent<Root::SelectableButton>();
        return object->AddComponent<B>();
    }
    engine::Text* AddText(const std::string& name, engine::GameObject* parent) {
        return Ui(name, parent)->AddComponent<engine::Text>();
    }

    // A profile with these slot names, the first selected (an empty list: the first start's
    // one unnamed slot).
    std::shared_ptr<Root::ROOT_PlayerProfile> UseProfile(const std::vector<std::string>& names) {
        engine::SettingsStore::Of(world).DeleteAll();  // no slot of an earlier profile is read back
        auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::ROOT_PlayerProfile::SetCurrent(profile);
        profile->SelectSlot(0);
        for (size_t i = 0; i < names.size(); ++i) {
            if (i == 0) profile->CurrentName(names[0]);
            else profile->AddSlot(names[i]);
        }
        profile->Save(false);
        return profile;
    }
    // Saves reach a file, so a save can succeed.
    void UsePersistentStore() {
        saveFolder = std::filesystem::temp_directory_path() /
                     ("settings_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveFolder);
        std::filesystem::create_directories(saveFolder);
        ASSERT_TRUE(engine::SettingsStore::Of(world).Open(saveFolder));
    }
    void MakeMechanicCurrent() {
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        model->LevelManager.Set(&levelManager, &levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic("TM");
    }
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) world.Step(0.05f);
    }
    std::string QuestionTitle() const { return confirmation->titleText ? confirmation->titleText->text.str() : ""; }
    bool QuestionOpen() const { return confirmation->isOpen; }
    bool QuestionHasDecline() const {
        return confirmation->declineButton && confirmation->declineButton->GetGameObject().ActiveInHierarchy();
    }
    void Confirm() { confirmation->confirmButton->Press(); }
    void Decline() { confirmation->declineButton->Press(); }

    engine::World world;
    Root::ROOT_EventManager* hub = nullptr;
    Root::ROOT_LangManager* lang = nullptr;
    Root::ROOT_UIManager* ui = nullptr;
    Root::InputManager* input = nullptr;
    testsupport::FakeAppRoot* app = nullptr;
    Launcher* launcher = nullptr;
    Root::ROOT_Timeline* timeline = nullptr;
    LevelManager levelManager;
    engine::GameObject* popups = nullptr;
    engine::GameObject* dim = nullptr;
    engine::GameObject* overlay = nullptr;
    Root::ConfirmationPopup* confirmation = nullptr;
    std::filesystem::path saveFolder;
};

}  // namespace settings_test
