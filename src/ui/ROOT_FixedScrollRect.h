#pragma once
#include "engine/ui/ScrollRect.h"

namespace Root {

// A scroll view whose scrollbars keep one handle size whatever the content's length.
class ROOT_FixedScrollRect : public engine::ScrollRect {
public:
    float handleSize = 0.025f;

    void LateUpdate() override;
    void OnFieldsLoaded() override;

private:
    void FixHandles();
};

}  // namespace Root
