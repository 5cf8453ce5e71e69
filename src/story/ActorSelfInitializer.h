#pragma once
#include "engine/core/Component.h"

namespace Root {

// Lets an actor placed in a scene start with its idle animation without being spawned.
class ActorSelfInitializer : public engine::Component {
public:
    void Start() override;
};

}  // namespace Root
