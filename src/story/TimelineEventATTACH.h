#pragma once
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

// "ATTACH": the named objects ride along with the master's movement.
class TimelineEventATTACH : public TimelineEvent {
public:
    void Init(const std::string& master, std::vector<std::string> slaves);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override {}
    void Skip() override;

    const std::string& MasterName() const { return _masterName; }
    const std::vector<std::string>& SlaveNames() const { return _slaveNames; }

protected:
    // The master's movement component; false after the warning.
    bool FindMaster();
    // Attaches (or detaches) every named object; a missing one is warned about by name.
    void Apply(bool attach);

    std::string _masterName;
    std::vector<std::string> _slaveNames;
    engine::Weak<engine::GameObject> _master;  // carries the movement component
};

}  // namespace Root
