// Animator controllers (data/animation/NAME.controller.json), read and then played.
#include "FuzzSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"

namespace {

// The objects the controller's curves name, so its clips write to something.
void MakeTargets(engine::World& world, engine::GameObject& root, const std::string& path) {
    // Walks the path one name at a time from the root. With "arm/hand", the first pass finds or
    // creates "arm" and the second does the same for "hand" beneath it, so bindings that share a
    // prefix can share objects. An empty path leaves the loop unentered.
    engine::GameObject* at = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        // An empty name, as in "a//b", stays on the current object.
        engine::GameObject* next = name.empty() ? at : at->Find(name);
        at = next ? next : world.CreateObject(name, at);
        // After the last name, end is path.size(), so start passes it and the loop ends.
        start = end + 1;
    }
}

void SetEveryParameter(engine::Animator& animator, const engine::AnimatorController& controller, bool on) {
    for (const engine::AnimParameter& p : controller.parameters) {
        switch (p.type) {
            case engine::AnimParamType::Trigger:
                if (on) animator.SetTrigger(p.name);
                else animator.ResetTrigger(p.name);
                break;
            case engine::AnimParamType::Bool: animator.SetBool(p.name, on); break;
            // Numbers land on opposite sides of zero, so conditions comparing against it see both
            // outcomes.
            case engine::AnimParamType::Float: animator.SetFloat(p.name, on ? 2.5f : -1.5f); break;
            case engine::AnimParamType::Int: animator.SetInteger(p.name, on ? 3 : -1); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::Parse(fuzz::Text(data, size), "Fuzzed.controller.json");
    // A null controller means the text was refused, which is an ordinary result for fuzzed input.
    if (!controller) return 0;

    engine::World world;
    engine::GameObject* root = world.CreateObject("Animated");
    for (const engine::AnimBinding& binding : controller->bindings) MakeTargets(world, *root, binding.path);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // One simulated second per pass, on before off, so triggers are set first and reset
    // afterwards.
    for (const bool on : {true, false}) {
        SetEveryParameter(*animator, *controller, on);
        for (int step = 0; step < 10; ++step) animator->Advance(0.1f);
    }
    // Asks for each state by name, to reach those the parameter passes never entered.
    for (size_t layer = 0; layer < controller->layers.size(); ++layer) {
        for (const engine::AnimState& state : controller->layers[layer].states) {
            animator->Play(state.name, static_cast<int>(layer), 0.5f);
            animator->Advance(0.05f);
            (void)animator->GetCurrentStateInfo(static_cast<int>(layer));
            (void)animator->IsInTransition(static_cast<int>(layer));
        }
    }
    // One long frame, as after a stall.
    animator->Advance(30.0f);
    animator->Rebind();
    return 0;
}
