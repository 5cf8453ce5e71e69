/*
 * Builds the balance parameters of a level in the current mechanic's balance manager, then answers
 * value queries from them. ResetParameters comes first: it layers defaults, master values and
 * sheet cells into the mechanic's map, hands over the level's modifiers and empties the list of
 * temporary ones. A numeric query then starts from the stored parameter, applies the matching
 * level modifier and after it the matching temporary modifiers. The parameters and level modifiers
 * live with the mechanic, while the temporary modifiers live here, so the mechanic is looked up
 * anew on each query.
 */
#include "framework/ROOT_BalanceManager.h"

#include <algorithm>
#include <cstdio>

#include "content/BalanceParameter.h"
#include "content/BalanceParameterModifier.h"
#include "content/BalanceSheet.h"
#include "content/IPlayerProgress.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/BaseBalanceConfig.h"
#include "framework/IBalanceManager.h"
#include "framework/IConfigManager.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicValues.h"
#include "framework/MechanicsConnector.h"

namespace Root {

namespace {

// Nine significant digits read back as the same float.
std::string FloatText(float value) {
    char number[64];
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value));
    return number;
}

}  // namespace

// Null without a current model, and also once the registered manager's owner object is destroyed,
// so callers test the result each time and do not keep it.
Mechanics::IBalanceManager* ROOT_BalanceManager::MechanicBalance() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->BalanceManager.Get() : nullptr;
}

// Without a model or balance manager this returns before touching anything, so the temporary
// modifiers stay too. The other parts are optional: a missing config, sheet or level manager
// leaves its input empty.
void ROOT_BalanceManager::ResetParameters() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::IBalanceManager* target = MechanicBalance();
    if (!model || !target) return;
    Inputs inputs;
    Mechanics::IConfigManager* config = model->ConfigManager.Get();
    if (Mechanics::BaseBalanceConfig* balance = config ? config->BalanceConfig() : nullptr) {
        if (Mechanics::MechanicValues* values = balance->DefaultMechanicValues())
            for (const Mechanics::MechanicValues::Field& field : values->Fields())
                inputs.defaults.emplace_back(std::string(field.name), FloatText(*field.value));
        const auto& rest = balance->RestOfMasterValues();
        inputs.restOfMasterValues.assign(rest.begin(), rest.end());
    }
    if (model->ConfigSpreadsheet) inputs.balanceSheet = model->ConfigSpreadsheet->BalanceSheet();
    // The sheet and the level modifiers are only borrowed through raw pointers in inputs, which is
    // enough because they are used up within the call below.
    if (Mechanics::ILevelManager* level = model->LevelManager.Get()) inputs.levelModifiers = level->LevelModifiers();
    ResetParameters(inputs, *target);
}

void ROOT_BalanceManager::ResetParameters(const Inputs& inputs, Mechanics::IBalanceManager& target) {
    Mechanics::BalanceParametersMap& parameters = target.BalanceParameters();
    // An existing parameter gets its new text in place, so a pointer handed out earlier by
    // TryGetParameter sees the new level's value. Replacing the object would leave such holders
    // with the old one.
    auto set = [&parameters](const std::string& name, const std::string& value) {
        auto& slot = parameters[name];
        if (slot) slot->value = value;
        else slot = std::make_shared<BalanceParameter>(name, value);
    };
    // Later layers overwrite earlier ones: a default of "2" with a sheet cell of "3" ends as "3".
    // A name found in no layer keeps the value it had before.
    for (const auto& [name, value] : inputs.defaults) set(name, value);
    for (const auto& [name, value] : inputs.restOfMasterValues) set(name, value);
    if (inputs.balanceSheet && !inputs.balanceSheet->rows.empty()) {
        // The column is chosen here, once per reset, so a later change of difficulty reaches the
        // parameters only at the next reset.
        const Root::Difficulty difficulty = Difficulty();
        for (const auto& [name, row] : inputs.balanceSheet->rows)
            set(std::string(row.parameter), std::string(difficulty == Difficulty::Easy   ? row.easy
                                                        : difficulty == Difficulty::Hard ? row.hard
                                                                                         : row.medium));
    }
    // Null level modifiers pass an empty set, so those of the previous level do not linger.
    target.SetObjectsParametersModifiers(inputs.levelModifiers ? *inputs.levelModifiers : Mechanics::ParametersModifiers{});
    _temporaryModifiers.clear();
}

// Matches both names exactly; an empty target finds only the modifier stored under the empty name.
// The result is borrowed from the mechanic's modifiers.
const BalanceParameterModifier* ROOT_BalanceManager::LevelModifier(const std::string& paramName,
                                                                   const std::string& target) const {
    Mechanics::IBalanceManager* balance = MechanicBalance();
    if (!balance) return nullptr;
    const Mechanics::ParametersModifiers& modifiers = balance->ObjectsParametersModifiers();
    auto param = modifiers.find(paramName);
    if (param == modifiers.end()) return nullptr;
    auto found = param->second.find(target);
    return found == param->second.end() ? nullptr : found->second.get();
}

// Modifiers bound to an object are skipped here. They also act on defaultValue when the parameter
// is missing. Order matters: 10 with a level modifier "*2" and then a temporary "5" gives 25, not
// 30.
float ROOT_BalanceManager::GetValueFloat(const std::string& paramName, float defaultValue) {
    const BalanceParameter* parameter = Parameter(paramName);
    float v = parameter ? parameter->ValueF() : defaultValue;
    if (const BalanceParameterModifier* m = LevelModifier(paramName, "")) v = m->ApplyBalanceParameterModifier(v);
    for (auto& m : _temporaryModifiers)
        if (m->Param() == paramName && m->Target().empty()) v = m->ApplyBalanceParameterModifier(v);
    return v;
}

int ROOT_BalanceManager::GetValueInt(const std::string& paramName, int defaultValue) {
    // NaN fails every ordered comparison, so the negated test catches it as well and v != v turns
    // it into 0.
    const float v = GetValueFloat(paramName, static_cast<float>(defaultValue));
    // Out of range values are held at the ends instead of overflowing.
    if (!(v > -2147483648.0f)) return v != v ? 0 : -2147483647 - 1;
    // The bound is 2147483648 because a float cannot hold 2147483647; the largest float below it,
    // 2147483520, still fits an int.
    if (v >= 2147483648.0f) return 2147483647;
    return static_cast<int>(v);
}

// Modifiers play no part in a bool.
bool ROOT_BalanceManager::GetValueBool(const std::string& paramName, bool defaultValue) {
    const BalanceParameter* parameter = Parameter(paramName);
    return parameter ? parameter->ValueB() : defaultValue;
}

// The other two overloads end here, so an override changes them as well. A missing parameter
// counts as 0 and is still modified; the additional modifier comes last and so acts on the
// finished value.
float ROOT_BalanceManager::GetValueForObject(const std::string& paramName, const std::string& objectName,
                                             const BalanceParameterModifier* additionalBalanceParameterModifier) {
    const BalanceParameter* parameter = Parameter(paramName);
    float v = parameter ? parameter->ValueF() : 0.0f;
    // Only a level modifier for this very object name counts, with no fallback to the untargeted
    // one, whereas temporary modifiers without a target do apply.
    if (const BalanceParameterModifier* m = LevelModifier(paramName, objectName)) v = m->ApplyBalanceParameterModifier(v);
    v = ApplyTemporaryModifiers(paramName, objectName, v);
    if (additionalBalanceParameterModifier) v = additionalBalanceParameterModifier->ApplyBalanceParameterModifier(v);
    return v;
}

float ROOT_BalanceManager::GetValueForObject(const std::string& paramName, const engine::GameObject& object) {
    return GetValueForObject(paramName, object.Name(), nullptr);
}

float ROOT_BalanceManager::GetValueForObject(const std::string& paramName, const std::string& objectName, float value,
                                             bool multiply, bool replace) {
    // 1.5 becomes "*1.5" with multiply, "r1.5" with replace and "1.5" when it is to be added.
    const std::string text = (replace ? "r" : multiply ? "*" : "") + FloatText(value);
    BalanceParameterModifier extra(paramName, objectName);
    return GetValueForObject(paramName, objectName, extra.ParseValue(text) ? &extra : nullptr);
}

bool ROOT_BalanceManager::HasModifierForObject(const std::string& paramName, const std::string& objectName) const {
    return LevelModifier(paramName, objectName) != nullptr;
}

// The list shares ownership, so the modifier stays active even if the caller drops the result;
// keep it to remove the modifier before the next reset. An empty targetName reaches all objects
// and GetValueFloat.
std::shared_ptr<BalanceParameterModifier> ROOT_BalanceManager::AddTemporaryModifier(const std::string& modifier,
                                                                                     const std::string& paramName,
                                                                                     const std::string& targetName) {
    auto made = std::make_shared<BalanceParameterModifier>(paramName, targetName);
    if (!made->ParseValue(modifier)) {
        ROOT_DebugManager::LogError("Was not able to create value modificator for " + paramName + ", " + targetName +
                                    ", modification: " + modifier);
        return nullptr;
    }
    _temporaryModifiers.push_back(made);
    return made;
}

float ROOT_BalanceManager::ApplyTemporaryModifiers(const std::string& paramName, const std::string& objectName,
                                                   float initialValue) const {
    float v = initialValue;
    // Runs in the order of adding, so a replacing modifier discards the effect of those before it.
    for (auto& m : _temporaryModifiers)
        if (m->Param() == paramName && (m->Target() == objectName || m->Target().empty()))
            v = m->ApplyBalanceParameterModifier(v);
    return v;
}

// Compares pointers, not contents: an equal modifier added separately stays. Null, or one already
// cleared by a reset, removes nothing.
void ROOT_BalanceManager::RemoveTemporaryModifier(const std::shared_ptr<BalanceParameterModifier>& parameterModifierToRemove) {
    std::erase(_temporaryModifiers, parameterModifierToRemove);
}

// On false the output argument keeps its former value.
bool ROOT_BalanceManager::TryGetParameter(const std::string& parameterName,
                                          std::shared_ptr<BalanceParameter>& balanceParameter) const {
    Mechanics::IBalanceManager* balance = MechanicBalance();
    if (!balance) return false;
    auto& parameters = balance->BalanceParameters();
    auto it = parameters.find(parameterName);
    if (it == parameters.end() || !it->second) return false;
    balanceParameter = it->second;
    return true;
}

// The pointer is borrowed from the mechanic's map, so use it at once rather than storing it.
const BalanceParameter* ROOT_BalanceManager::Parameter(const std::string& parameterName) {
    Mechanics::IBalanceManager* balance = MechanicBalance();
    if (!balance) return nullptr;
    const auto& parameters = balance->BalanceParameters();
    auto it = parameters.find(parameterName);
    return it == parameters.end() ? nullptr : it->second.get();
}

Root::Difficulty ROOT_BalanceManager::Difficulty() const {
    const IPlayerProgress* progress = Reach<IPlayerProgress>();
    return progress ? progress->PlayerDifficulty() : Difficulty::Medium;
}

}  // namespace Root
