#pragma once
#include "engine/core/Component.h"

namespace Root {

// A panel a screen clones into the briefing (the score panel).
class ExternalPanel : public engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Root
