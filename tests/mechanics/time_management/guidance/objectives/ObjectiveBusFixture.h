#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/time_management/CustomerFixture.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"

namespace tmtest {

// A model world wired as the game wires it for side objectives: the model talks to the
// context the game hands its levels, which raises the real bus; the hub records every objective that ends.
class ObjectiveBusFixture : public CustomerFixture {
public:
    void SetUp() override {
        CustomerFixture::SetUp();
        hub = Make<Root::ROOT_EventManager>("hub");
        bus = Make<TimeManagement::TM_EventManager>("Mechanic_TM");
        TimeManagement::InstallLevelContext(*world, TimeManagement::GameLevelContext(*world));
        hub->SideObjectiveComplete.Add([this](Root::ROOT_Objective* o, bool success) { completions.emplace_back(o, success); });
    }
    void TearDown() override {
        // The world's teardown must not reach the real shell's lookups.
        TimeManagement::InstallLevelContext(*world, shell.Context());
        CustomerFixture::TearDown();
    }

    // An objective of kind T on an object of its own, opened as the gameplay start opens it.
    template <class T>
    T* Open(T* objective) {
        objective->Init();
        return objective;
    }
    // What the gameplay core does when the script ends: an open objective ends as it stands.
    static void EndOfScript(Root::ROOT_Objective& objective) {
        if (!objective.IsComplete()) objective.Complete(objective.succeedAtTimelineEnd);
    }
    // Every end the hub heard of that objective, as its success flags.
    std::vector<bool> EndsOf(const Root::ROOT_Objective* objective) const {
        std::vector<bool> ends;
        for (const auto& [o, success] : completions)
            if (o == objective) ends.push_back(success);
        return ends;
    }
    // A customer of that name and satisfaction, with no place yet.
    TimeManagement::TM_Customer* Guest(const std::string& name, float satisfaction = 3) { return Seated(name, nullptr, satisfaction); }
    // Seconds of play in frames of 0.25 s.
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) world->Step(0.25f);
    }

    Root::ROOT_EventManager* hub = nullptr;
    TimeManagement::TM_EventManager* bus = nullptr;
    std::vector<std::pair<Root::ROOT_Objective*, bool>> completions;
};

}  // namespace tmtest
