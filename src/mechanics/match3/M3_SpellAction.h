#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Match3 {

class M3_Character;

// What a spell does. An action acts for the caster and then invokes the callback (which takes
// the cost) once; when it cannot act it does nothing and leaves the callback alone, so such a
// cast costs nothing. Actions keep no state but their constants.
class M3_SpellAction : public std::enable_shared_from_this<M3_SpellAction> {
public:
    using SpendMana = std::function<void()>;

    virtual ~M3_SpellAction() = default;
    virtual void InvokeMainAction(M3_Character& castingCharacter, const SpendMana& callbackToSpendMana) = 0;

protected:
    static void Spend(const SpendMana& callbackToSpendMana) {
        if (callbackToSpendMana) callbackToSpendMana();
    }
    // A temporary balance modifier on parameter for the caster's name, removed after turns ends
    // of the caster's opponent's side. False, with nothing added, when it cannot be kept.
    static bool AddTimedModifier(const M3_Character& caster, const std::string& modifier, const std::string& parameter,
                                 int turns);
};

}  // namespace Match3
