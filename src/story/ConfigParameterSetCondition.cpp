#include "story/ConfigParameterSetCondition.h"

#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/scene/ComponentRegistry.h"

namespace Root {

// The switch is found by its field name through the component registry; a field that is
// missing or not a bool answers false.
bool ConfigParameterSetCondition::Check() const {
    ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    if (!config) return false;
    const engine::ComponentType* type = engine::ComponentRegistry::Global().TypeOf(*config);
    const engine::FieldInfo* field = type ? type->FindField(Argument()) : nullptr;
    if (!field || !field->write) return false;
    engine::SaveContext context;
    const nlohmann::json value = field->write(*config, context);
    return value.is_boolean() && value.get<bool>();
}

}  // namespace Root
