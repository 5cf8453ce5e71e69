#pragma once
#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Checkbox;
struct CheckboxSkin;

// A checkbox whose background, frame and checkmark become checkbox skins.
class CheckboxSkinTemplate : public SkinTemplate {
public:
    std::optional<std::vector<CheckboxSkinType>> checkboxSkinTypes;
    engine::Weak<Checkbox> _checkbox;

    void Init() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    void Capture(CheckboxSkin& record) const;
};

}  // namespace Root
