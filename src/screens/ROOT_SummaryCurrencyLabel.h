#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class Text;

// The summary's premium-currency counter, which counts up as the diamonds drop.
class ROOT_SummaryCurrencyLabel : public engine::Component {
public:
    engine::Weak<Text> currencyCount;

    // The count in decimal.
    void SetCurrencyCount(int /*count*/) {}  // TODO(summary)
    void ToggleSceneObject(bool /*show*/) {}  // TODO(summary)
};

}  // namespace Root
