#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AddressOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace frontend_test {

// A publisher whose answers the test sets; counts its starts and services clicks.
class FakePublisher : public Root::IPublishingManager {
public:
    bool requirePolicy = false;
    bool allowLanguage = true;
    bool showServices = false;
    std::vector<Root::LinkButtonParams> links;
    int starts = 0;
    int servicesClicks = 0;

    void Init() override {
        ++starts;
        Root::CONSTANTS::PRIVACY_POLICY_ACCEPTED(true);
    }
    bool IfRequirePrivacyPolicy() const override { return requirePolicy; }
    bool IsOpenedWebView() const override { return false; }
    bool IsShowingExternalPopup() const override { return false; }
    void CloseWebView() override {}
    std::vector<Root::LinkButtonParams> GetPrivacyPolicyPopupParams() const override { return links; }
    bool AllowLanguageButton() const override { return allowLanguage; }
    bool ShowServicesButton() const override { return showServices; }
    void HandleServicesButtonClick() override { ++servicesClicks; }
};

// A popup that only counts its openings (stands in for popups these tests do not exercise).
class CountingPopup : public Root::Popup {
public:
    int opens = 0;
    void Open() override {
        ++opens;
        Root::Popup::Open();
    }
};

// A world with the hub, translations that echo their keys, the UI manager, a configuration
// with the fake publisher, an app root and a launcher outside a level that record the replays
// asked of them instead of playing them, and a profile over a story of levels 1_1..1_n.
class FrontEndFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies of templates need the game's component types, as at start-up.
        Root::RegisterCoreComponents();
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        engine::GameObject* manager = world.CreateObject("MainManager");
        hub = manager->AddComponent<Root::ROOT_EventManager>();
        lang = manager->AddComponent<Root::ROOT_LangManager>();
        ui = manager->AddComponent<Root::ROOT_UIManager>();
        engine::GameObject* config = world.CreateObject("MainConfig");
        mainConfig = config->AddComponent<Root::ROOT_MainConfig>();
        Root::ROOT_MainConfig::Use(mainConfig);
        publisher = config->AddComponent<FakePublisher>();
        configManager = config->AddComponent<Root::ROOT_ConfigManager>();
        configManager->PublishingManager.Reset(publisher);
        app = world.CreateObject("App")->AddComponent<testsupport::FakeAppRoot>();
        launcher = world.CreateObject("LevelLauncher")->AddComponent<testsupport::FakeLevelLauncher>();
        launcher->levelID.clear();
    }

    // Levels 1_1..1_n of one time-management location, numbered as they come.
    void UseLevels(int count) {
        auto list = std::make_shared<Root::ROOT_StoryLevelList>();
        list->AddLocation({"1_kitchen", "TM", "kitchen_gameplay"});
        for (int i = 1; i <= count; ++i) list->AddLevel({"1_" + std::to_string(i), std::to_string(i), "episode_1", "1_kitchen"});
        Root::ROOT_ProgressServices::Get().storyLevels = list;
    }
    Root::ROOT_PlayerProfile& UseProfile(const std::string& name) {
        profile = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::ROOT_PlayerProfile::SetCurrent(profile);
        profile->SelectSlot(0);
        profile->CurrentName(name);
        return *profile;
    }

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr, bool active = true) {
        return world.CreateObject(name, parent, active);
    }
    Root::Button* AddButton(engine::GameObject* parent, const std::string& name) {
        return Object(name, parent)->AddComponent<Root::Button>();
    }
    engine::Text* AddText(engine::GameObject* parent, const std::string& name) {
        return Object(name, parent)->AddComponent<engine::Text>();
    }
    template <class T>
    T* AddPopup(const std::string& name) {
        engine::GameObject* object = Object(name);
        object->AddComponent<engine::Canvas>();
        return object->AddComponent<T>();
    }

    engine::LogCapture log;
    engine::World world;
    Root::ROOT_EventManager* hub = nullptr;
    Root::ROOT_LangManager* lang = nullptr;
    Root::ROOT_UIManager* ui = nullptr;
    Root::ROOT_MainConfig* mainConfig = nullptr;
    Root::ROOT_ConfigManager* configManager = nullptr;
    FakePublisher* publisher = nullptr;
    testsupport::FakeAppRoot* app = nullptr;
    testsupport::FakeLevelLauncher* launcher = nullptr;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
};

}  // namespace frontend_test
