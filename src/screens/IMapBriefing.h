#pragma once
#include <functional>
#include <string>

namespace Root {

// The briefing as the world map opens it: the level, the difficulty it opens with, and the
// play button's action. The briefing manager answers through screens/BriefingForMap; tests
// hand in their own.
class IMapBriefing {
public:
    virtual ~IMapBriefing() = default;
    virtual void OpenBriefingForLevel(const std::string& levelID, int difficulty, std::function<void()> onPlay) = 0;
};

}  // namespace Root
