#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// How a material's triangles reach the screen. The engine's shaders are built in and found by
// name; each reads a colour and the render-state properties it lists.
class Shader {
public:
    // Vertex colours times the material's colour, no texture. Its state properties are
    // kSrcBlend and kDstBlend (BlendFactor), kCull (CullMode), kDepthWrite (0 or 1) and
    // kDepthTest (DepthTest).
    static inline const std::string kPlainColour = "Engine/PlainColour";

    // The built-in shader of that name; null when there is none.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return name_; }
    bool HasProperty(std::string_view property) const;

    Shader(std::string name, std::vector<std::string> properties) : name_(std::move(name)), properties_(std::move(properties)) {}

private:
    std::string name_;
    std::vector<std::string> properties_;
};

enum class BlendFactor { Zero = 0, One = 1, SrcAlpha = 2, OneMinusSrcAlpha = 3 };
enum class CullMode { Off = 0, Front = 1, Back = 2 };
enum class DepthTest { Never = 0, Less = 1, Equal = 2, LessEqual = 3, Greater = 4, NotEqual = 5, GreaterEqual = 6, Always = 7 };

// A shader with its colour and render state, set by property name. It belongs to no scene:
// nothing lists, saves or unloads it but its holders.
class Material {
public:
    static inline const std::string kSrcBlend = "srcBlend";
    static inline const std::string kDstBlend = "dstBlend";
    static inline const std::string kCull = "cull";
    static inline const std::string kDepthWrite = "depthWrite";
    static inline const std::string kDepthTest = "depthTest";

    explicit Material(const Shader& shader) : shader_(&shader) {}

    const Shader& GetShader() const { return *shader_; }
    Color color = Color::White();

    // False, and nothing changes, for a property the shader lacks or a value the renderer
    // cannot honour: it draws in sorting order with no depth buffer and never culls, so only
    // culling off, no depth writes and the depth test Always are taken.
    bool SetInt(std::string_view property, int value);
    std::optional<int> GetInt(std::string_view property) const;

    // What the draw list carries of the state: One over Zero replaces what is below, alpha
    // included; every other pair of factors blends by the source's alpha.
    DrawBlend Blend() const;

private:
    const Shader* shader_;
    BlendFactor src_ = BlendFactor::SrcAlpha, dst_ = BlendFactor::OneMinusSrcAlpha;
};

}  // namespace engine
