/*
 * Hands out flat-colour materials from a cache kept per world. Each colour accessor names its own
 * slot, and Cached fills that slot through InitMaterial on the first ask. The accessors return
 * pointers to const because one material is shared by everyone who asks for that colour, whereas a
 * direct call to InitMaterial builds a new one that the caller may change.
 */
#include "core/ROOT_MaterialManager.h"

#include "core/Services.h"
#include "engine/render/Material.h"

namespace Root {

namespace {

// The current world's shader and materials, made on first ask.
struct DebugMaterials {
    // Filled by InitMaterial rather than Cached, so materials made outside the six slots share the
    // same lookup.
    const engine::Shader* _internalColored = nullptr;
    ROOT_MaterialManager::MaterialPtr _black, _grey, _white, _red, _green, _blue;
};

// The slot is a pointer to member, which lets one function serve every colour. The colour counts
// only while the slot is empty; binding by reference makes the assignment below land in the cache.
ROOT_MaterialManager::MaterialPtr Cached(ROOT_MaterialManager::MaterialPtr DebugMaterials::*slot, engine::Color color) {
    ROOT_MaterialManager::MaterialPtr& material = Service<DebugMaterials>().*slot;
    if (!material) material = ROOT_MaterialManager::InitMaterial(color);
    return material;
}

}  // namespace

ROOT_MaterialManager::MaterialPtr ROOT_MaterialManager::BLACK() { return Cached(&DebugMaterials::_black, {0, 0, 0, 1}); }
ROOT_MaterialManager::MaterialPtr ROOT_MaterialManager::GREY() { return Cached(&DebugMaterials::_grey, {0.5f, 0.5f, 0.5f, 1}); }
ROOT_MaterialManager::MaterialPtr ROOT_MaterialManager::WHITE() { return Cached(&DebugMaterials::_white, {1, 1, 1, 1}); }
ROOT_MaterialManager::MaterialPtr ROOT_MaterialManager::RED() { return Cached(&DebugMaterials::_red, {1, 0, 0, 1}); }
ROOT_MaterialManager::MaterialPtr ROOT_MaterialManager::GREEN() { return Cached(&DebugMaterials::_green, {0, 1, 0, 1}); }
ROOT_MaterialManager::MaterialPtr ROOT_MaterialManager::BLUE() { return Cached(&DebugMaterials::_blue, {0, 0, 1, 1}); }

std::shared_ptr<engine::Material> ROOT_MaterialManager::InitMaterial(engine::Color color) {
    DebugMaterials& cache = Service<DebugMaterials>();
    if (!cache._internalColored) cache._internalColored = engine::Shader::Find(engine::Shader::kPlainColour);
    auto material = std::make_shared<engine::Material>(*cache._internalColored);
    material->SetInt(engine::Material::kSrcBlend, static_cast<int>(engine::BlendFactor::One));
    material->SetInt(engine::Material::kDstBlend, static_cast<int>(engine::BlendFactor::Zero));
    material->SetInt(engine::Material::kCull, static_cast<int>(engine::CullMode::Off));
    material->SetInt(engine::Material::kDepthWrite, 0);
    material->SetInt(engine::Material::kDepthTest, static_cast<int>(engine::DepthTest::Always));
    material->color = color;
    return material;
}

}  // namespace Root
