#pragma once
#include "framework/BaseMainManager.h"

namespace Example {

// The template's main manager: no set-up and no location preparation of its own.
class E_MainManager : public Mechanics::BaseMainManager {
public:
    engine::Routine LoadLocation() override { co_return; }

protected:
    void Init() override {}
};

}  // namespace Example
