#pragma once
#include "engine/core/Routine.h"
#include "framework/MechanicsEnum.h"
#include "ui/ROOT_DebugPanel.h"

namespace Mechanics {

class IDebugManager;

// A mechanic's page of the debug tools: it builds its buttons when it starts, connects itself
// to its mechanic's debug manager once that is registered, and then joins the level debug
// panel as one of its pages.
class BaseDebugPanel : public Root::ROOT_DebugPanel {
public:
    void Start() override;
    // Follows the namespace of the panel's run-time class.
    MechanicsEnum MechanicKey() const;

    // A sub-panel of the debug tools' level panel, moved under its object; nothing without one.
    // Also the way in for a page its manager shows before it ever started.
    void JoinRootLevelControl();

private:
    IDebugManager* OwnDebugManager() const;
    engine::Routine Connect();
};

}  // namespace Mechanics
