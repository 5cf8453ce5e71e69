/*
 * Checks the built-in shader lookup and the integer render state of a material. Each table row
 * starts from a new Material on the plain colour shader, sets properties through SetInt, then
 * reads the outcome back through GetInt or Blend, so no row depends on another.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

using namespace engine;

namespace {

TEST(Shader, OnlyTheBuiltInNamesAreFound) {
    const Shader* plain = Shader::Find(Shader::kPlainColour);
    ASSERT_NE(plain, nullptr);
    // Pointer equality: a second lookup gives the same Shader object, not an equal copy.
    EXPECT_EQ(Shader::Find(Shader::kPlainColour), plain);
    EXPECT_EQ(Shader::Find(""), nullptr);
    EXPECT_EQ(Shader::Find("Engine/plaincolour"), nullptr) << "names are exact";
}

// What SetInt takes: the renderer draws in sorting order without culling or a depth buffer,
// so a state it cannot honour is refused rather than ignored.
TEST(Material, RenderStateIsTakenOnlyWhereTheRendererHonoursIt) {
    struct Case {
        // Only a reference, so the string named in a row must outlive the table.
        const std::string& property;
        int value;
        bool taken;
    } cases[] = {
        {Material::kSrcBlend, static_cast<int>(BlendFactor::One), true},
        {Material::kDstBlend, static_cast<int>(BlendFactor::Zero), true},
        {Material::kSrcBlend, 4, false},
        {Material::kDstBlend, -1, false},
        {Material::kCull, static_cast<int>(CullMode::Off), true},
        {Material::kCull, static_cast<int>(CullMode::Back), false},
        {Material::kDepthWrite, 0, true},
        {Material::kDepthWrite, 1, false},
        {Material::kDepthTest, static_cast<int>(DepthTest::Always), true},
        {Material::kDepthTest, static_cast<int>(DepthTest::LessEqual), false},
    };
    const std::string unknown = "glossiness";
    for (const Case& c : cases) {
        Material material(*Shader::Find(Shader::kPlainColour));
        // Read before the set, since a refused value must leave this one in place: kSrcBlend = 4
        // returns false and GetInt still gives `before`.
        const auto before = material.GetInt(c.property);
        EXPECT_EQ(material.SetInt(c.property, c.value), c.taken) << c.property << " = " << c.value;
        EXPECT_EQ(material.GetInt(c.property), c.taken ? std::optional<int>(c.value) : before) << c.property;
    }
    Material material(*Shader::Find(Shader::kPlainColour));
    EXPECT_FALSE(material.SetInt(unknown, 1));
    // The refused set must not have created the property either.
    EXPECT_EQ(material.GetInt(unknown), std::nullopt);
}

TEST(Material, OneOverZeroReplacesEveryOtherPairBlends) {
    struct Case {
        BlendFactor src, dst;
        DrawBlend blend;
    } cases[] = {
        {BlendFactor::One, BlendFactor::Zero, DrawBlend::Replace},
        {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, DrawBlend::Alpha},
        {BlendFactor::One, BlendFactor::OneMinusSrcAlpha, DrawBlend::Alpha},
        {BlendFactor::Zero, BlendFactor::Zero, DrawBlend::Alpha},
    };
    for (const Case& c : cases) {
        Material material(*Shader::Find(Shader::kPlainColour));
        // Both factors have to be taken before Blend means anything for the pair, hence ASSERT
        // rather than EXPECT.
        ASSERT_TRUE(material.SetInt(Material::kSrcBlend, static_cast<int>(c.src)));
        ASSERT_TRUE(material.SetInt(Material::kDstBlend, static_cast<int>(c.dst)));
        // One over Zero is source * 1 + target * 0, a plain overwrite. Zero over Zero also ignores
        // the target, yet is expected as Alpha: the exact pair decides.
        EXPECT_EQ(material.Blend(), c.blend) << static_cast<int>(c.src) << " over " << static_cast<int>(c.dst);
    }
    EXPECT_EQ(Material(*Shader::Find(Shader::kPlainColour)).Blend(), DrawBlend::Alpha) << "a new material blends";
}

}  // namespace
