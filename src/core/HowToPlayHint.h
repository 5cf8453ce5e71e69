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
    static bool Read(const nlohmann::json& j, Root::HowToPlayHint& v, LoadContext& ctx) {
        if (j.is_string()) return FieldCodec<std::string>::Read(j, v._text, ctx);
        if (!j.is_object()) {
            ctx.Error("a how-to-play hint is a text or {\"text\": .., \"sprite\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "text") {
                if (!FieldCodec<std::string>::Read(it.value(), v._text, ctx)) return false;
            } else if (it.key() == "sprite") {
                if (!FieldCodec<Sprite>::Read(it.value(), v._sprite, ctx)) return false;
            } else {
                ctx.Error("unknown how-to-play hint field " + it.key());
                return false;
            }
        }
        return true;
    }
    static nlohmann::json Write(const Root::HowToPlayHint& v, SaveContext& ctx) {
        return {{"text", v._text}, {"sprite", FieldCodec<Sprite>::Write(v._sprite, ctx)}};
    }
};

}  // namespace engine
