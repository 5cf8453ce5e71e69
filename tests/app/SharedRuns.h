#pragma once
// Runs of the game that the suites of more than one file read (support/SharedRun.h). Their
// setup entries are defined beside the tests that first read them.
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace testsupport {

// A new player's first road: on a fresh save, a look at the splash, the fresh save's questions
// when the game asks them, Play (and the questions again, should they come after it), the
// intro, level 4_1 won and its summary left for the map.
inline const SharedRun kFreshStartRun{
    "FreshStart", "--frames 7200 --width 1280 --height 640",
    std::string("wait 2.5\nscreenshot splash.png\n") + kFreshSavePreamble + "click PlayButton\n" + kFreshSavePreamble +
        "# win the first level and leave its summary\nclick completeButton\nclick-if SummaryContinueButton 20\nwait 3\n"};

// The template level from the command line: won, its outro watched and its summary left.
inline const SharedRun kLevel4_1Won{"Level4_1Won", "--level 4_1 --frames 2400",
                                    "# win the template level\nclick completeButton\nclick-if SummaryContinueButton 20\nwait 3\n"};

// The sample's first-look tutorials (ids "first_look_...") only record a new player's first
// sight of a screen; a test of the tutorials a run plays compares the seen list without them.
inline nlohmann::json SeenBesideFirstLooks(const nlohmann::json& slot) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& id : slot.value("seenUITutorials", nlohmann::json::array()))
        if (!id.is_string() || id.get<std::string>().rfind("first_look_", 0) != 0) out.push_back(id);
    return out;
}

}  // namespace testsupport
