#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace Root {

// The flat-colour materials debug drawings share (path links, target and spawn points): each
// made on its first ask and kept by the world for the rest of the run. The component has no
// behaviour of its own; the colours are asked for through the class.
class ROOT_MaterialManager : public engine::Component {
public:
    using MaterialPtr = std::shared_ptr<const engine::Material>;

    static MaterialPtr BLACK();
    static MaterialPtr GREY();
    static MaterialPtr WHITE();
    static MaterialPtr RED();
    static MaterialPtr GREEN();
    static MaterialPtr BLUE();

    // A new material on the engine's plain-colour shader in that colour that replaces what it
    // covers (source One, destination Zero: no transparency whatever its alpha), culling off,
    // no depth writes, depth test Always: an overlay over everything.
    static std::shared_ptr<engine::Material> InitMaterial(engine::Color color);
};

}  // namespace Root
