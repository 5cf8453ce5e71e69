/*
 * Feeds balance values to tests by registering itself as the balance manager of the EXAMPLE
 * mechanic and making that mechanic current. The component it adds to the world answers lookups
 * from there. The registration is global, so use one instance at a time and destroy it before the
 * next test needs the connector.
 */
#pragma once
#include <memory>
#include <string>

#include "content/BalanceParameter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/IBalanceManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_BalanceManager.h"

namespace tmtest {

// Balance values of a connected mechanic kept in a plain map, answered by a balance manager
// in the world. Values are texts, as the balance data writes them.
class ModelBalance : public Mechanics::IBalanceManager {
public:
    explicit ModelBalance(engine::World& world) {
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->BalanceManager.Set(this, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        manager = world.CreateObject("Balance")->AddComponent<Root::ROOT_BalanceManager>();
    }
    // Leaves the mechanic before withdrawing the pointer, so the current mechanic is never one
    // without a balance manager here.
    ~ModelBalance() override {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->BalanceManager.Set(nullptr, nullptr);
    }
    // The connector holds this object's address, and a copy's destructor would withdraw the
    // registration while the original is still in use.
    ModelBalance(const ModelBalance&) = delete;
    ModelBalance& operator=(const ModelBalance&) = delete;

    // Setting a name again replaces its parameter object rather than changing the old one.
    void Set(const std::string& name, const std::string& value) { parameters[name] = std::make_shared<Root::BalanceParameter>(name, value); }

    Mechanics::BalanceParametersMap& BalanceParameters() override { return parameters; }
    const Mechanics::ParametersModifiers& ObjectsParametersModifiers() const override { return modifiers; }
    void SetObjectsParametersModifiers(Mechanics::ParametersModifiers m) override { modifiers = std::move(m); }

    Mechanics::BalanceParametersMap parameters;
    Mechanics::ParametersModifiers modifiers;
    // Created in the world as a component; this class only keeps the pointer.
    Root::ROOT_BalanceManager* manager = nullptr;
};

}  // namespace tmtest
