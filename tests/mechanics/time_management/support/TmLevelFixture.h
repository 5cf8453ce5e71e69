#pragma once
#include <memory>
#include <string>

#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"
#include "content/TimelineSheet.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "support/FakeLevelLauncher.h"
#include "support/GameplayWorld.h"

namespace tm_test {

// A small time-management level in a world: the hub, a launcher playing level 1_3, the
// mechanic's object holding its event bus, level manager and timeline (the gameplay script
// goes there too), an order manager, and two order targets, each under a parent of its own
// below "Tables". Customers are added on demand. One frame has run, so every part started.
class TmLevelFixture : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        // The level as the game wires it.
        TimeManagement::InstallLevelContext(*world, TimeManagement::GameLevelContext(*world));
        launcher = world->CreateObject("LevelLauncher")->AddComponent<testsupport::FakeLevelLauncher>();
        launcher->levelID = "1_3";
        mechanic = world->CreateObject("Mechanic_TM");
        events = mechanic->AddComponent<TimeManagement::TM_EventManager>();
        levelManager = mechanic->AddComponent<TimeManagement::TM_LevelManager>();
        timeline = mechanic->AddComponent<TimeManagement::TM_Timeline>();
        orderManager = world->CreateObject("OrderManager")->AddComponent<TimeManagement::TM_OrderManager>();
        tables = world->CreateObject("Tables");
        table1 = AddOrderTarget<TimeManagement::TM_OrderTarget>("table_1");
        table2 = AddOrderTarget<TimeManagement::TM_OrderTarget>("table_2");
        // The level's places set themselves up for the mechanic that is connected (its model
        // made here, so the test does not depend on an earlier one having made it).
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        Frames(1);
    }

    // An order target of kind T named name, under a parent "<name>_slot" below "Tables".
    template <class T>
    T* AddOrderTarget(const std::string& name) {
        engine::GameObject* slot = world->CreateObject(name + "_slot");
        slot->SetParent(tables);
        engine::GameObject* object = world->CreateObject(name);
        object->SetParent(slot);
        return object->AddComponent<T>();
    }

    // A customer of kind T on an object of that name.
    template <class T = TimeManagement::TM_Customer>
    T* AddCustomer(const std::string& name) {
        return world->CreateObject(name)->AddComponent<T>();
    }

    // A gameplay timeline on the mechanic's object, read from a sheet export of script rows.
    Root::ROOT_Timeline* AddGameplayTimeline(const std::string& sheetExport) {
        auto* script = mechanic->AddComponent<Root::ROOT_Timeline>();
        script->timelineType = Root::ROOT_Timeline::TimelineType::Gameplay;
        script->Init(Root::TimelineSheet(sheetExport, "LevelGameplayTimeline"));
        return script;
    }

    testsupport::FakeLevelLauncher* launcher = nullptr;
    engine::GameObject* mechanic = nullptr;
    TimeManagement::TM_EventManager* events = nullptr;
    TimeManagement::TM_LevelManager* levelManager = nullptr;
    TimeManagement::TM_Timeline* timeline = nullptr;
    TimeManagement::TM_OrderManager* orderManager = nullptr;
    engine::GameObject* tables = nullptr;
    TimeManagement::TM_OrderTarget* table1 = nullptr;
    TimeManagement::TM_OrderTarget* table2 = nullptr;
};

}  // namespace tm_test
