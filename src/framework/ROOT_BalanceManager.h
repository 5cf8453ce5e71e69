#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "framework/MechanicsForward.h"
#include "core/Difficulty.h"

namespace Mechanics {
class IBalanceManager;
}

namespace Root {

class BalanceParameter;
class BalanceParameterModifier;
class BalanceSheet;

// Answers every balance question of the running level: the mechanic's defaults and master
// values, the Balance sheet's column of the player's difficulty, the level's modifiers and
// the temporary modifiers added during play. Names are exact; "value%object" names are
// ordinary parameters.
class ROOT_BalanceManager : public engine::Component {
public:
    using NamedTexts = std::vector<std::pair<std::string, std::string>>;
    // What one level's parameters are built from.
    struct Inputs {
        NamedTexts defaults;            // the mechanic's default values by name, as texts
        NamedTexts restOfMasterValues;  // master values that match no default
        const BalanceSheet* balanceSheet = nullptr;
        const Mechanics::ParametersModifiers* levelModifiers = nullptr;
    };

    // Rebuilds the parameters of the current mechanic for the level being loaded.
    void ResetParameters();
    // Fills target's parameters in place (none is removed) and sets its level modifiers.
    void ResetParameters(const Inputs& inputs, Mechanics::IBalanceManager& target);

    virtual float GetValueForObject(const std::string& paramName, const std::string& objectName,
                                    const BalanceParameterModifier* additionalBalanceParameterModifier);
    float GetValueForObject(const std::string& paramName, const engine::GameObject& object);
    // value as an extra modifier: replace wins over multiply; neither adds.
    float GetValueForObject(const std::string& paramName, const std::string& objectName, float value, bool multiply,
                            bool replace);
    virtual bool GetValueBool(const std::string& paramName, bool defaultValue);
    virtual float GetValueFloat(const std::string& paramName, float defaultValue);
    // GetValueFloat truncated toward zero.
    int GetValueInt(const std::string& paramName, int defaultValue);
    bool HasModifierForObject(const std::string& paramName, const std::string& objectName) const;

    // None, after an error log, when the text does not parse.
    std::shared_ptr<BalanceParameterModifier> AddTemporaryModifier(const std::string& modifier, const std::string& paramName,
                                                                   const std::string& targetName);
    float ApplyTemporaryModifiers(const std::string& paramName, const std::string& objectName, float initialValue) const;
    void RemoveTemporaryModifier(const std::shared_ptr<BalanceParameterModifier>& parameterModifierToRemove);

    // False without a connected mechanic.
    bool TryGetParameter(const std::string& parameterName, std::shared_ptr<BalanceParameter>& balanceParameter) const;
    // The profile's current difficulty; Medium without a profile.
    Root::Difficulty Difficulty() const;

    void Init() { Initialized = true; }
    bool Initialized = false;

private:
    static Mechanics::IBalanceManager* MechanicBalance();
    // TryGetParameter for the getters asked every frame: the parameter is read in place, its
    // shared count untouched. Null without a connected mechanic or such a parameter.
    static const BalanceParameter* Parameter(const std::string& parameterName);
    const BalanceParameterModifier* LevelModifier(const std::string& paramName, const std::string& target) const;

    std::vector<std::shared_ptr<BalanceParameterModifier>> _temporaryModifiers;
};

}  // namespace Root
