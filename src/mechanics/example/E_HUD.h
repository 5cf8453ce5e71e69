#pragma once
#include "engine/core/Weak.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace engine {
class Button;
}

namespace Example {

// The template's HUD: one button wins the level, two lose it.
class E_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    engine::Weak<engine::Button> completeButton;
    engine::Weak<engine::Button> hardFailButton;
    engine::Weak<engine::Button> softFailButton;

    void Init() override;

    // What the three buttons do.
    static void Complete();
    static void HardFail();
    static void SoftFail();

private:
    bool connected_ = false;
};

}  // namespace Example
