#pragma once
#include "ui/ROOT_UIConfig.h"

namespace Root {

// A location's skin: the game skin's kind, layered over it for the types it defines. It is
// not the game skin: Init captures only the templates below its own object into itself.
class UILocationConfig : public ROOT_UIConfig {
public:
    void Init() override;
    bool IsLocationSkin() const override { return true; }
    bool Filled() const { return filled_; }

private:
    bool filled_ = false;
};

}  // namespace Root
