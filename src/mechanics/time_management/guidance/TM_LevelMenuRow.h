#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "screens/ROOT_COMMON_LevelMenuRow.h"

namespace engine {
class Image;
}

namespace TimeManagement {

// The level list's row of the time-management mechanic: the common row's intro and outro
// buttons, its play button, which opens the briefing for the level's gameplay, and the
// level's five rewards as small pictures (blank while not earned).
class TM_LevelMenuRow : public Root::ROOT_COMMON_LevelMenuRow {
public:
    // --- Scene fields ---
    engine::Weak<engine::Image> star1, star2, star3, racoon, diamond;

    void Init(const std::string& locationName, const std::string& levelID, const std::string& name) override;
    void Start() override;

private:
    bool playBound_ = false;
};

}  // namespace TimeManagement
