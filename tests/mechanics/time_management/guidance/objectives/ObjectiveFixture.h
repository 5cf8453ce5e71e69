#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/support/TmLevelFixture.h"

namespace objectives_test {

// A level with the mechanic's real bus and level manager, its in-game menu holding the
// objectives panel (a bar and a count text), and the hub's objective events recorded.
// Objectives go under the level's "Content" object.
class ObjectiveFixture : public tm_test::TmLevelFixture {
protected:
    struct Progress {
        int count, goal;
        bool operator==(const Progress&) const = default;
    };
    struct Report {
        const Root::ROOT_Objective* objective;
        Progress progress;
    };

    void SetUp() override {
        TmLevelFixture::SetUp();
        content = world->CreateObject("Content");
        engine::GameObject* menuObject = world->CreateObject("IngameMenu");
        menu = menuObject->AddComponent<TimeManagement::TM_IngameMenu>();
        engine::GameObject* panelObject = world->CreateObject("Objectives", menuObject);
        panel = panelObject->AddComponent<Root::ROOT_ObjectivesUI>();
        bar = world->CreateObject("Bar", panelObject)->AddComponent<engine::Image>();
        panel->progressBar.Reset(bar);
        panel->progressText.Reset(world->CreateObject("Count", panelObject)->AddComponent<engine::Text>());
        // Plates for up to three segments; larger goals take the plain one.
        for (const char* plate : {"plate_0", "plate_1", "plate_2", "plate_3"}) panel->progressBarCounterFrames.push_back(engine::Sprite{plate});
        menu->SetObjectives(panel);
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->IngameMenu.Set(menu, menu);
        hub->SideObjectiveProgress.Add([this](Root::ROOT_Objective* o, int count, int goal) { reports.push_back({o, {count, goal}}); });
        hub->SideObjectiveComplete.Add([this](Root::ROOT_Objective* o, bool success) { completions.emplace_back(o, success); });
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->IngameMenu.Set(nullptr, nullptr);
        TmLevelFixture::TearDown();
    }

    template <class T>
    T* AddObjective(const std::string& name = "Objective", int goal = 1) {
        T* objective = world->CreateObject(name, content)->AddComponent<T>();
        objective->goal = goal;
        return objective;
    }

    TimeManagement::Item* AddItem(const std::string& name) { return world->CreateObject(name)->AddComponent<TimeManagement::Item>(); }
    // An item the level offers under its own name (the order group of one item).
    TimeManagement::Item* Offer(const std::string& name) {
        TimeManagement::Item* item = AddItem(name);
        levelManager->availableItems[name].Reset(item);
        return item;
    }

    // An order of the customer wanting the items, owned by the customer.
    TimeManagement::TM_Order* AddOrder(TimeManagement::TM_Customer* customer, const std::vector<TimeManagement::Item*>& items) {
        auto order = std::make_unique<TimeManagement::TM_Order>(*world, nullptr);
        order->customer.Reset(customer);
        for (TimeManagement::Item* item : items) order->AddItem(item);
        TimeManagement::TM_Order* raw = order.get();
        customer->orders.push_back(std::move(order));
        return raw;
    }

    // What the objective reported to the hub after the one report of its opening.
    std::vector<Progress> ProgressOf(const Root::ROOT_Objective* objective) const {
        std::vector<Progress> out;
        bool opening = true;
        for (const Report& r : reports) {
            if (r.objective != objective) continue;
            if (!opening) out.push_back(r.progress);
            opening = false;
        }
        return out;
    }
    // The outcomes the objective announced, in order.
    std::vector<bool> CompletionsOf(const Root::ROOT_Objective* objective) const {
        std::vector<bool> out;
        for (const auto& [o, success] : completions)
            if (o == objective) out.push_back(success);
        return out;
    }

    engine::GameObject* content = nullptr;
    TimeManagement::TM_IngameMenu* menu = nullptr;
    Root::ROOT_ObjectivesUI* panel = nullptr;
    engine::Image* bar = nullptr;
    std::vector<Report> reports;
    std::vector<std::pair<const Root::ROOT_Objective*, bool>> completions;
};

}  // namespace objectives_test
