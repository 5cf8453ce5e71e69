#pragma once
#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Panel;
struct PanelSkin;

// A panel whose background, frame and text become panel skins.
class PanelSkinTemplate : public SkinTemplate {
public:
    engine::Weak<Panel> _panel;
    bool changeSprite = false;
    bool changeColor = false;
    bool changeText = false;
    std::optional<std::vector<PanelSkinType>> panelSkinTypes;

    void Init() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    void Capture(PanelSkin& record) const;
};

}  // namespace Root
