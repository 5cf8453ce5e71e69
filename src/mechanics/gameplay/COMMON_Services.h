#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

namespace Mechanics {
class BoardManager;
}

namespace Common {

// Touches on board pieces, for the board mechanics' hints.
class COMMON_EventManager : public engine::Component {
public:
    engine::Event<> ItemTouchDown;
    engine::Event<> ItemTouchUp;
    void OnItemTouchDown() { ItemTouchDown.Raise(); }
    void OnItemTouchUp() { ItemTouchUp.Raise(); }
};

// The board configuration: the largest world size of a board piece.
class COMMON_MainConfig : public engine::Component {
public:
    float maxSizeOfPiece = 1.5f;
    float MaxSizeOfPiece() const { return maxSizeOfPiece; }
    // Makes itself the board configuration manager's configuration.
    void Start() override;
};

class COMMON_ConfigManager : public engine::Component {
public:
    engine::Weak<COMMON_MainConfig> MainConfig;
};

// The board mechanics' shared scene parts, each found in the loaded scenes on first use and
// looked up again once it is destroyed.
class COMMON_Managers {
public:
    static COMMON_EventManager* EventManager();
    static Mechanics::BoardManager* BoardManager();
    static COMMON_ConfigManager* ConfigManager();
};

}  // namespace Common
