#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"

namespace Root {

// One hint of the settings popup's how-to-play panel (the main configuration's
// howToPlayHints): a text, a picture, or both.
class HowToPlayHint {
public:
    std::string _text;
    engine::Sprite _sprite;

    const std::string& Text() const { return _text; }
    const engine::Sprite& Sprite() const { return _sprite; }
};

}  // namespace Root

namespace engine {

// {"text": .., "sprite": <sprite>}; a plain string is a hint of text only.
template <>
struct FieldCodec<Root::HowToPlayHint> {
    static bool Read(const nlohmann::json& /*j*/, Root::HowToPlayHint& /*v*/, LoadContext& /*ctx*/) {
        return true;  // TODO(rewards)
    }
    static nlohmann::json Write(const Root::HowToPlayHint& /*v*/, SaveContext& /*ctx*/) { return {}; }  // TODO(rewards)
};

}  // namespace engine
