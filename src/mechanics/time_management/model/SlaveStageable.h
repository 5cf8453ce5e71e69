#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/Stageable.h"

namespace TimeManagement {

// A stageable driven by a master: acting on it acts on the master, and each step of the
// master is repeated here.
class SlaveStageable : public Stageable {
public:
    engine::Weak<Stageable> _masterStageable;

    // Forwarded to the master; nothing without one.
    void Interact(ActionType action) override;
    // The stageable step on this slave itself, so a master's step does not bounce back.
    void SlaveInteract(ActionType action);
    void SetMaster(Stageable* master) { _masterStageable.Reset(master); }
    Stageable* GetMasterStageable() const { return _masterStageable.Get(); }
    // The master's object name, or empty without one.
    std::string GetMasterName() const;
};

}  // namespace TimeManagement
