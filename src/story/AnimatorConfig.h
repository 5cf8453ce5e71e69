#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Root {

enum class AnimatorSkinType { None = 0, SummaryPopup = 1, LocationMarker = 2 };

// Where the animator skins of the summary popup and location markers come from.
class AnimatorConfig : public engine::Component {
public:
    struct AnimatorSettings {
        AnimatorSkinType animatorSkinType = AnimatorSkinType::None;
        std::string resourcePath;
    };
    std::vector<AnimatorSettings> animatorSettings;
    std::map<AnimatorSkinType, std::string> animatorSkins;

    // The first path per type wins.
    void Init();
};

}  // namespace Root
