#pragma once
#include "engine/core/Routine.h"
#include "framework/MechanicsEnum.h"
#include "ui/ROOT_DebugPanel.h"

namespace Mechanics {

class IDebugManager;

// A mechanic's page of the debug tools: it builds its buttons when it starts and connects
// itself to its mechanic's debug manager once that is registered. The core tools' root level
// page that it should join is not built yet.
class BaseDebugPanel : public Root::ROOT_DebugPanel {
public:
    void Start() override;
    // Follows the namespace of the panel's run-time class.
    MechanicsEnum MechanicKey() const;

private:
    IDebugManager* OwnDebugManager() const;
    engine::Routine Connect();
};

}  // namespace Mechanics
