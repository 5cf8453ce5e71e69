#pragma once
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Root {

// One currency amount of a template's reward list.
class CurrencyPlaceHolder : public engine::Component {
public:
    engine::Weak<engine::Text> _ammountText;
    engine::Weak<engine::Image> _image;
    engine::Weak<engine::Animator> _animator;

    const std::string& ID() const { return id_; }
    void SetID(std::string id) { id_ = std::move(id); }

    void Init(const std::string& /*id*/, const engine::Sprite& /*icon*/, int /*amount*/) {}  // TODO(rewards)
    void SetAmmount(int /*amount*/) {}                        // TODO(rewards)
    void PlayAnimation(const std::string& /*state*/) {}        // TODO(rewards)
    void SetAnimatorTrigger(const std::string& /*trigger*/) {}  // TODO(rewards)

private:
    std::string id_;
};

}  // namespace Root
