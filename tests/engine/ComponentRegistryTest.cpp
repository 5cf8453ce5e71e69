/*
 * Registers a derived component type ahead of its base and checks that the registry joins the two
 * once the base arrives. The registry is global and keeps its entries after the test, hence types
 * and names used nowhere else.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"

namespace {

using engine::ComponentRegistry;

// Types of this file only, so no other test has registered them.
class LateBase : public engine::Component {
public:
    int baseValue = 0;
};
class EarlyDerived : public LateBase {
public:
    int ownValue = 0;
};
class Unrelated : public engine::Component {};

// The game registers types in whatever order its folders run: a derived type may come first.
TEST(ComponentRegistry, ADerivedTypeRegisteredBeforeItsBaseFindsTheBaseOnceItRegisters) {
    auto& registry = ComponentRegistry::Global();
    // Base<LateBase>() names a type the registry does not know yet, so Base() is null and
    // baseValue is not found until LateBase registers.
    registry.Register<EarlyDerived>("RegistryTest.EarlyDerived").Base<LateBase>().Field("ownValue", &EarlyDerived::ownValue);
    // Fetched once and used after two more registrations, so entries must stay at their address as
    // the registry grows.
    const engine::ComponentType* derived = registry.Find(typeid(EarlyDerived));
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->Base(), nullptr);
    EXPECT_EQ(derived->FindField("baseValue"), nullptr);

    registry.Register<LateBase>("RegistryTest.LateBase").Field("baseValue", &LateBase::baseValue);
    registry.Register<Unrelated>("RegistryTest.Unrelated");
    const engine::ComponentType* base = registry.Find(typeid(LateBase));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(derived->Base(), base);
    EXPECT_TRUE(derived->IsA(base));
    EXPECT_FALSE(derived->IsA(registry.Find(typeid(Unrelated))));
    EXPECT_FALSE(base->IsA(derived));
    ASSERT_NE(derived->FindField("baseValue"), nullptr);
    std::vector<std::string> fields;
    derived->ForEachField([&](const engine::FieldInfo& f) { fields.push_back(f.name); });
    // A type's own fields come first, then those of its base.
    EXPECT_EQ(fields, (std::vector<std::string>{"ownValue", "baseValue"}));

    EarlyDerived component;
    component.baseValue = 1;
    engine::LoadContext context;
    // The base's field is read into a derived object: baseValue goes from 1 to 7.
    ASSERT_TRUE(derived->FindField("baseValue")->read(component, 7, context));
    EXPECT_EQ(component.baseValue, 7);
}

}  // namespace
