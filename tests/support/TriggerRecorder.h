#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace testsupport {

// One layer per trigger, each leaving "Off" for "On" when its trigger is set: which states were
// reached (a frame after the triggers) shows which triggers fired.
inline std::shared_ptr<const engine::AnimatorController> TriggerRecorder(const std::vector<std::string>& triggers) {
    nlohmann::json parameters = nlohmann::json::array(), layers = nlohmann::json::array();
    for (const std::string& trigger : triggers) {
        parameters.push_back({{"name", trigger}, {"type", "trigger"}});
        layers.push_back({{"name", trigger},
                          {"default", "Off"},
                          {"states", {{{"name", "Off"}}, {{"name", "On"}}}},
                          {"transitions", {{{"from", "Off"}, {"to", "On"}, {"conditions", {{{"parameter", trigger}, {"mode", "if"}}}}}}}});
    }
    auto controller = engine::AnimatorController::Parse(
        nlohmann::json{{"parameters", parameters}, {"clips", nlohmann::json::object()}, {"layers", layers}}.dump(), "trigger_recorder");
    EXPECT_NE(controller, nullptr);
    return controller;
}

// The triggers whose layers have reached "On", in the recorder's order.
inline std::vector<std::string> FiredTriggers(const engine::Animator& animator, const std::vector<std::string>& triggers) {
    std::vector<std::string> fired;
    for (size_t i = 0; i < triggers.size(); ++i)
        if (animator.GetCurrentStateInfo(static_cast<int>(i)).name == "On") fired.push_back(triggers[i]);
    return fired;
}

}  // namespace testsupport
