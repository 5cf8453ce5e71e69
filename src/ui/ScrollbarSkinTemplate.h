#pragma once
#include <optional>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Scrollbar;
struct ScrollbarSkin;

// A scrollbar whose background and handle become scrollbar skins.
class ScrollbarSkinTemplate : public SkinTemplate {
public:
    std::optional<std::vector<ScrollbarSkinType>> scrollbarSkinTypes;
    engine::Weak<Scrollbar> _scrollbar;

    void Init() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    void Capture(ScrollbarSkin& record) const;
};

}  // namespace Root
