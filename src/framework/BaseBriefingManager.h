#pragma once
#include <string>

#include "framework/IBriefingManager.h"
#include "framework/MechanicComponent.h"

namespace Mechanics {

// Base of the mechanics' briefing managers.
class BaseBriefingManager : public MechanicComponent, public IBriefingManager {
public:
    void Start() override;
    // Remembers the level's location scene; the first call of a briefing.
    void PrepareMechanicBriefingData(const std::string& levelId) override;
    const std::string& Location() const { return _location; }

private:
    std::string _location;
};

}  // namespace Mechanics
