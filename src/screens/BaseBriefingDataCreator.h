#pragma once
#include <string>

#include "screens/BriefingData.h"

namespace Root {

// What a mechanic implements to gather a level's briefing data.
class BaseBriefingDataCreator {
public:
    virtual ~BaseBriefingDataCreator() = default;
    virtual BriefingData GetBriefingData(const std::string& levelID) = 0;
};

}  // namespace Root
