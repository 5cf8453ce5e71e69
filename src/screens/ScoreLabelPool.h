#pragma once
#include "core/ObjectPool.h"
#include "screens/ScoreLabel.h"

namespace Root {

// Score labels come back as they are: the next Show sets everything again.
class ScoreLabelPool : public ObjectPool<ScoreLabel> {
protected:
    void ClearObject(ScoreLabel*) override {}
};

}  // namespace Root
