#pragma once
#include "framework/MechanicsEnum.h"
#include "ui/ROOT_DebugPanel.h"

namespace Mechanics {

// A mechanic's page of the debug tools: on start it connects itself to its mechanic's debug
// manager (when one is registered).
class BaseDebugPanel : public Root::ROOT_DebugPanel {
public:
    void Start() override;
    // Follows the namespace of the panel's run-time class.
    MechanicsEnum MechanicKey() const;
};

}  // namespace Mechanics
