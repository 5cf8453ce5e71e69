#pragma once
#include "engine/core/Component.h"

namespace Root {

// Makes its canvas render with the gameplay camera.
class CanvasCameraSetter : public engine::Component {
public:
    void Start() override;
};

}  // namespace Root
