#pragma once
#include "mechanics/merge/MRG_NodeData.h"

namespace Merge {

// A piece crossing the screen outside the board. Caught by a tap, or dragged and let go, it
// drops onto the nearest empty cell and becomes an ordinary board piece.
class MRG_NodeData_Flying : public MRG_NodeData {
public:
    // Set once the object has entered the visible screen: only then does leaving it lose it.
    bool AppearsOnScreen = false;
    static constexpr const char* TRIGGER_NAME_START_FLYING = "startFlying";
    static constexpr const char* TRIGGER_NAME_STOP_FLYING = "stopFlying";
    // The visual's child switched off once the object has landed.
    static constexpr const char* OBJECT_NAME_TO_DISABLE = "feather";

    void PointerUpOnNodeMove(BoardIndex newIndex) override;
    void OnOutOfBoardtemTap() override;
    void OnCatchFlyingObject() override;
    void VisualiseCatchFlyingObject() override;

    // False without a visual; otherwise whether its world position lies outside the screen.
    bool IsItemOutOfScreen() const;
    void CatchFlyingObject();
    void ResetTriggers();
    void SetTrigger(const char* trigger);
};

}  // namespace Merge
