#pragma once
#include "mechanics/gameplay/BaseDebugPanel.h"

namespace Merge {

// The merge page of the level debug panel: its keys do the work, so the page adds no buttons
// and shows what its bases give it.
class MRG_DebugPanel : public Mechanics::BaseDebugPanel {
public:
    void InitButtons() override {}
};

}  // namespace Merge
