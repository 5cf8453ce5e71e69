#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CustomerFixture.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimeManager.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "story/BubbleSpeaker.h"
#include "story/ROOT_TutorialManager.h"
#include "story/TutorialsSheet.h"
#include "ui/InputManager.h"

namespace tmtest {

// The mechanic's tutorials on its own bus, beside the game's hub: the registry of customers and orders, the level's
// main worker, the core tutorial engine with its placeholder and spotlight, the input
// manager, the game clock and the mechanic's tutorial manager. Rows are read as the
// mechanic's Tutorials sheet.
class TutorialsFixture : public CustomerFixture {
public:
    using Cells = std::vector<std::string>;

    void SetUp() override {
        CustomerFixture::SetUp();
        log = std::make_unique<engine::LogCapture>();
        hub = Make<Root::ROOT_EventManager>("hub");
        bus = Make<TimeManagement::TM_EventManager>("bus");
        level = Make<TimeManagement::TM_LevelManager>("level");
        main = Make<TimeManagement::TM_Operative>("chef");
        level->operatives[0].Reset(main);
        engine::GameObject* managers = world->CreateObject("Managers");
        input = managers->AddComponent<Root::InputManager>();
        clock = managers->AddComponent<Root::ROOT_TimeManager>();
        engine::GameObject* tutorials = world->CreateObject("TutorialManager");
        core = tutorials->AddComponent<Root::ROOT_TutorialManager>();
        dummy = world->CreateObject("Dummy", tutorials);
        core->dummyObject.Reset(dummy);
        core->SpotLight.Reset(world->CreateObject("SpotLight", tutorials));
        core->SearchLight.Reset(world->CreateObject("SearchLight", tutorials, true));
        core->Init();
        mechanic = Make<TimeManagement::TM_TutorialManager>("Mechanic_TM");
        mechanic->Init();
    }
    void TearDown() override {
        log.reset();
        CustomerFixture::TearDown();
    }

    // Builds tutorials from rows under the Tutorials header, as the mechanic's sheet.
    void Load(const std::vector<Cells>& rows) {
        nlohmann::json values = nlohmann::json::array();
        values.push_back(Cells{"#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect", "#bubbleSpeakerId", "#conditions"});
        for (const Cells& row : rows) values.push_back(row);
        Root::TutorialsSheet sheet(nlohmann::json{{"values", values}}.dump(), "Tutorials");
        core->InitTutorials(sheet, mechanic);
    }
    Root::ROOT_Tutorial* Find(const std::string& id) const {
        for (auto& t : core->tutorials)
            if (t->ID() == id) return t.get();
        return nullptr;
    }
    // A registered customer with an active order for one item, and its order bubble.
    struct Ordering {
        TimeManagement::TM_Customer* customer;
        TimeManagement::TM_Order* order;
        Root::Bubble* bubble;
        TimeManagement::Item* item;
    };
    Ordering Orders(const std::string& name, const std::string& item, TimeManagement::TM_OrderTarget* target = nullptr) {
        TimeManagement::TM_Customer* c = Seated(name, target);
        registry->AddCustomer(c);
        TimeManagement::TM_Order* o = GiveOrder(c, item);
        o->Activate();
        Root::Bubble* b = GiveBubble(c);
        return {c, o, b, o->itemsLeft.empty() ? nullptr : o->itemsLeft.front().Get()};
    }
    // The tap the input manager lets through, and what it runs.
    engine::GameObject* BlockedFor() const {
        std::function<void()> action;
        engine::GameObject* object = nullptr;
        input->GetTutorialBlocker(action, object);
        return object;
    }
    bool BlockerFinishes() const {
        std::function<void()> action;
        engine::GameObject* object = nullptr;
        input->GetTutorialBlocker(action, object);
        return static_cast<bool>(action);
    }

    std::unique_ptr<engine::LogCapture> log;
    Root::ROOT_EventManager* hub = nullptr;
    TimeManagement::TM_EventManager* bus = nullptr;
    TimeManagement::TM_LevelManager* level = nullptr;
    TimeManagement::TM_Operative* main = nullptr;
    Root::InputManager* input = nullptr;
    Root::ROOT_TimeManager* clock = nullptr;
    Root::ROOT_TutorialManager* core = nullptr;
    engine::GameObject* dummy = nullptr;
    TimeManagement::TM_TutorialManager* mechanic = nullptr;
};

}  // namespace tmtest
