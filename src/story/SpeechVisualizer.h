#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Root {

// Named pictures an actor can show in its speech bubble instead of a text.
class SpeechVisualizer : public engine::Component {
public:
    struct SpeechVisuals {
        std::string name;
        engine::Sprite sprite;
        const std::string& Name() const { return name; }
    };
    std::vector<SpeechVisuals> speechVisuals;

    // The first record of that name; none when there is none.
    const engine::Sprite* GetSpeechVisualSprite(const std::string& name) const;
};

}  // namespace Root
