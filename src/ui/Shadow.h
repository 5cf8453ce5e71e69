#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace Root {

// A drop shadow under the text on the same object; it drives that text's shadow while enabled.
class Shadow : public engine::Component {
public:
    engine::Color effectColor{0, 0, 0, 0.5f};
    engine::Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    // Hands the current values to the text; call after changing them.
    virtual void Apply();

    void OnEnable() override { Apply(); }
    void OnDisable() override;
    void OnFieldsLoaded() override { Apply(); }

protected:
    engine::Text* TargetText() const;
};

}  // namespace Root
