#pragma once
// Runs of the game on the publisher's services (`--publishing standin`). Each plays once, as a
// shared run; a scenario is its command line, its input script and the stand-in SDK's script,
// so a new one (more levels, other answers) is one more entry here.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace testsupport {

struct PublishingScenario {
    std::string name;
    std::string args;       // beside --publishing standin
    std::string script;     // the player's input
    std::string standIn;    // the stand-in SDK's JSON script, without its record file

    // The run, with the stand-in recording each call in the save folder's publishing.jsonl.
    Played Play() const {
        const std::filesystem::path folder = SharedRunFolder(name);
        const std::filesystem::path standInFile = folder.parent_path() / (name + ".standin.json");
        std::filesystem::create_directories(folder.parent_path());
        nlohmann::json json = standIn.empty() ? nlohmann::json::object() : nlohmann::json::parse(standIn);
        json["record"] = (folder / "save" / "publishing.jsonl").string();
        std::ofstream(standInFile) << json.dump();
        setenv("QUILLMOOR_STANDIN_SCRIPT", standInFile.string().c_str(), 1);
        Played played = Run().Play();
        unsetenv("QUILLMOOR_STANDIN_SCRIPT");
        return played;
    }
    Played Read() const {
        const std::filesystem::path folder = SharedRunFolder(name);
        return std::filesystem::exists(folder / "status") ? Run().Read() : Play();
    }
    SharedRun Run() const { return SharedRun(name, "--publishing standin " + args, script); }
};

// A run's analytics.jsonl, a value per line; a line that is not JSON stays in as a discarded value,
// for the format checks to catch.
inline std::vector<nlohmann::ordered_json> AnalyticsEvents(const std::string& runName) {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream in(SharedRunFolder(runName) / "save" / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
    return events;
}

// The events of that name, in the order they were sent.
inline std::vector<const nlohmann::ordered_json*> EventsNamed(const std::vector<nlohmann::ordered_json>& events,
                                                              const std::string& name) {
    std::vector<const nlohmann::ordered_json*> found;
    for (const auto& event : events)
        if (event.is_object() && event.value("event", "") == name) found.push_back(&event);
    return found;
}

// What the stand-in SDKs were asked in a run (its save folder's publishing.jsonl), a value per line.
inline std::vector<nlohmann::json> Calls(const std::string& runName) {
    std::vector<nlohmann::json> calls;
    std::ifstream in(SharedRunFolder(runName) / "save" / "publishing.jsonl");
    for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line, nullptr, false));
    return calls;
}

// The first call of that name at or after `from`; calls.size() when none.
inline size_t FindCall(const std::vector<nlohmann::json>& calls, const std::string& call, size_t from = 0) {
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].is_object() && calls[i].value("call", "") == call) return i;
    return calls.size();
}

// A fresh save's answers: the privacy policy accepted (the services start on it) and the first
// profile named. The services' start-up dim covers the name question until the stand-in answers,
// 0.2 s of the wall clock later, which fast frames can take many game seconds to reach: the waits
// are long enough for a fast build, and a slow one goes on at once.
inline const std::string kAcceptAndName =
    "click PrivacyAcceptButton\nclick-if NewProfileNameInput 30\ntype Mia\nclick-if NewProfileOkButton 30\n";

// The café's 1_1 (story number 3) played by the autoplay from the main menu, on a fresh save
// whose privacy policy and first profile the script answers: the services start on the
// acceptance, and the interstitial follows the level's summary. (A level named with --level
// skips the menu and with it the policy, so the services would never start.) The stand-in's ad
// closes after 0.1 s of the wall clock: with the game clock stopped for the ad, headless
// frames race by, and the script's wait allows a clock that stands still for 60 s of frames.
inline const PublishingScenario kPublishingLevel1_1{
    "PublishingLevel1_1", "--autoplay-levels 3 --seed 11 --fixed-dt 0.05 --frames 9000",
    kAcceptAndName + "wait 120\n",
    R"({"delays": {"onAdClosed": 0.1}})"};

// The workshop's two levels and the café's three (story numbers 1 to 5) played by the autoplay
// from the main menu on the services, as the first run does, with the same fresh-save answers.
inline const PublishingScenario kPublishingLevels1To5{
    "PublishingLevels1To5", "--autoplay-levels 1-5 --seed 11 --fixed-dt 0.05 --frames 16000",
    kAcceptAndName + "wait 400\n",
    R"({"delays": {"onAdClosed": 0.1}})"};

// 1_1 as above on a stand-in that answers the interstitial with NoFill: the failed show is
// reported and the game goes on to the map with its clock running.
inline const PublishingScenario kPublishingNoFill1_1{
    "PublishingNoFill1_1", "--autoplay-levels 3 --seed 11 --fixed-dt 0.05 --frames 9000",
    kAcceptAndName + "wait 120\n",
    R"({"answers": {"showInterstitialAd": "NoFill"}})"};

// 1_1 as above on a stand-in that never says it initialised: the start-up gives up after 10 s
// of the run's frames (and at least 2 s of the wall), and the game plays on without services.
// The loading dim covers the naming popup for that wait, which fast frames stretch to many more
// of the run's seconds than a script line waits (60): the naming field is looked for by several
// lines in a row, each clicking it once it shows.
inline const PublishingScenario kPublishingLostStartUp1_1{
    "PublishingLostStartUp1_1", "--autoplay-levels 3 --seed 11 --fixed-dt 0.05 --frames 16000",
    "click PrivacyAcceptButton\nclick-if NewProfileNameInput 55\nclick-if NewProfileNameInput 55\n"
    "click-if NewProfileNameInput 55\nclick-if NewProfileNameInput 55\nclick-if NewProfileNameInput 55\ntype Mia\nclick-if NewProfileOkButton 5\n",
    R"({"lost": ["onInitialized"]})"};

// 1_1 as above on a stand-in whose interstitial never closes: after 60 s of the run's frames
// the game takes its clock back and goes on to the map. (The script ends before the ad, whose
// stopped clock a script's wait would take for a hang.)
inline const PublishingScenario kPublishingLostAdClose1_1{
    "PublishingLostAdClose1_1", "--autoplay-levels 3 --seed 11 --fixed-dt 0.05 --frames 10000",
    kAcceptAndName,
    R"({"lost": ["onAdClosed"]})"};

// 1_1 as above with the SDK library named where there is none: its absence is reported, and the
// game plays on without services.
inline const std::string kMissingPublishingLibrary = "/nonexistent/libquillmoorsdk.so";
inline const PublishingScenario kPublishingMissingLibrary1_1{
    "PublishingMissingLibrary1_1",
    "--publishing-library " + kMissingPublishingLibrary + " --autoplay-levels 3 --seed 11 --fixed-dt 0.05 --frames 9000",
    kAcceptAndName, ""};

}  // namespace testsupport
