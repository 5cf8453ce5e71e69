#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/IPlayerProfile.h"

namespace testsupport {

// The mechanic's side of the profile: notes the levels whose score it handled, hands out nothing.
class NotingMechanicProfile : public Mechanics::IPlayerProfile {
public:
    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override {
        handled.push_back(levelName);
        return nullptr;
    }
    std::vector<std::string> handled;
};

}  // namespace testsupport
