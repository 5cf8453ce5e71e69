#pragma once
#include "engine/core/Component.h"
#include "framework/MechanicsEnum.h"

namespace Mechanics {

struct MechanicsModel;

// Root of every scene-bound mechanic class. Its key follows the first segment of the
// namespace of its run-time class; a class outside every mechanic gets NONE.
class MechanicComponent : public engine::Component {
public:
    MechanicsEnum MechanicKey() const { return mechanicKey_; }
    // Derived classes that replace this call it first.
    void OnEnable() override;

protected:
    // The model this part registers into; null for NONE.
    MechanicsModel* Model() const;

private:
    MechanicsEnum mechanicKey_ = MechanicsEnum::NONE;
};

}  // namespace Mechanics
