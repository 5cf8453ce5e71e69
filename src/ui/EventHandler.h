#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Root {

// Lets an animation raise a UI event.
class EventHandler : public engine::Component {
public:
    engine::Event<> _action;

    void OnTriggerEvent();
};

}  // namespace Root
