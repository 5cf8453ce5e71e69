/*
 * Looks up the built-in shader and turns a material's integer properties into the blend mode that
 * draws use. Only the two blend factors are stored; cull and depth settings are checked against
 * one fixed value each and read back as constants.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

const Shader* Shader::Find(std::string_view name) {
    // Built in and never changed: one table for the process.
    static const Shader plainColour(kPlainColour, {Material::kSrcBlend, Material::kDstBlend, Material::kCull,
                                                   Material::kDepthWrite, Material::kDepthTest});
    // The match is exact and case-sensitive. The static outlives its callers, so a Material can
    // keep the bare pointer.
    return name == plainColour.Name() ? &plainColour : nullptr;
}

bool Shader::HasProperty(std::string_view property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

namespace {
// Relies on the factors being numbered without gaps: 0 to 3 pass, -1 and 4 do not.
bool IsFactor(int value) { return value >= static_cast<int>(BlendFactor::Zero) && value <= static_cast<int>(BlendFactor::OneMinusSrcAlpha); }
}  // namespace

bool Material::SetInt(std::string_view property, int value) {
    if (!shader_->HasProperty(property)) return false;
    if (property == kSrcBlend || property == kDstBlend) {
        if (!IsFactor(value)) return false;
        (property == kSrcBlend ? src_ : dst_) = static_cast<BlendFactor>(value);
        return true;
    }
    if (property == kCull) return value == static_cast<int>(CullMode::Off);
    if (property == kDepthWrite) return value == 0;
    if (property == kDepthTest) return value == static_cast<int>(DepthTest::Always);
    return false;
}

std::optional<int> Material::GetInt(std::string_view property) const {
    if (!shader_->HasProperty(property)) return std::nullopt;
    if (property == kSrcBlend) return static_cast<int>(src_);
    if (property == kDstBlend) return static_cast<int>(dst_);
    // The only values the renderer takes (see SetInt).
    if (property == kCull) return static_cast<int>(CullMode::Off);
    if (property == kDepthWrite) return 0;
    // Catches whatever listed property is left, so a newly listed one needs its own branch above.
    return static_cast<int>(DepthTest::Always);
}

DrawBlend Material::Blend() const {
    // Setting only the source to One gives One over OneMinusSrcAlpha, still Alpha; Replace needs
    // both factors set.
    return src_ == BlendFactor::One && dst_ == BlendFactor::Zero ? DrawBlend::Replace : DrawBlend::Alpha;
}

}  // namespace engine
