#pragma once
#include "core/ObjectPool.h"
#include "screens/BonusLabel.h"

namespace Root {

// Bonus and warning labels come back as they are: the next Show sets everything again.
class BonusLabelPool : public ObjectPool<BonusLabel> {
protected:
    void ClearObject(BonusLabel*) override {}
};

}  // namespace Root
