/*
 * Brings the game up in one chain of coroutines and offers helpers for fades, location names and
 * real-time waits. Start attaches the state machine and launches StartUp, which reads the build
 * info, settles the debug level, shows the splash when no debug level remains, and then loads the
 * spawned-objects scene and the sheets. ResolveDebugLevel may have to load the configuration
 * early, and configsInitialised_ tells StartUp that this has happened. The sheet loaders collect
 * document and sheet names and share ReadSheetTexts, which fills sheetTexts_.
 */
#include "core/ROOT_MainManager.h"

#include <ctime>
#include <fstream>
#include <memory>
#include <regex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/Managers.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/SplashScreenState.h"
#include "engine/FileRequest.h"
#include "engine/Paths.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/LanguageConfig.h"

namespace Root {

namespace {

// Builds the name from local time with two digits per field, year first, so names sort by time: 5
// March 2024, 14:07:09 gives "240305140709.csv". Two calls within the same second give the same
// name.
std::string LogFileNameNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[32];
    std::strftime(name, sizeof name, "%y%m%d%H%M%S", &local);
    return std::string(name) + ".csv";
}

}  // namespace

void ROOT_MainManager::Start() {
    InitializeMechanicsConnector();
    // StateManager() is null until this line, and StartUp calls through it in its first step, so
    // the component has to be attached before the routine starts.
    stateManager_.Reset(gameObject()->AddComponent<Root::StateManager>());
    IsLoadingScene = false;
    // The rest of the game reaches the app root through Managers, so a lookup that finds nothing
    // or another object stops here, before the start-up routine is launched.
    if (Managers::MainManager() != this) throw std::runtime_error("ROOT_MainManager is not set properly! Game will not start!");
    if (ROOT_EventManager* hub = Managers::EventManager()) hub->Init();
    else ROOT_DebugManager::PromptError("ROOT_EventManager is missing from the base scene", false);
    // The save manager comes with the player progress; its Init joins here when it exists.
    ROOT_DebugManager::StartLogFile(LogFileNameNow());
    StartRoutine(StartUp());
}

void ROOT_MainManager::OnApplicationQuit() {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->ForcedSave(false);
}

void ROOT_MainManager::InitializeMechanicsConnector() { Mechanics::MechanicsConnector::Init(); }

engine::Routine ROOT_MainManager::StartUp() {
    StateManager()->Init();
    // The content-bundle manager is not part of the game yet: bundle providing counts as
    // inactive, so there is no base download and the stored version stays as it is.
    ReadBuildInfo();
    InitialDownloadDone = true;

    // Runs before the splash because its result decides whether one is shown: a debug level that
    // is still set afterwards skips it.
    co_await ResolveDebugLevel();
    if (DebugLevel.empty()) {
        // The wait below also ends when the splash state is gone: an empty weak reference counts
        // as ready, so start-up does not hang on a destroyed splash.
        splash_.Reset(StateManager()->Push<SplashScreenState>(false));
        // Captures only `this`: GCC 12 can destroy co_await temporaries twice.
        co_await engine::WaitUntil{[this] { return !splash_.Get() || splash_->SplashAssetsReady; }};
    }
    // Already true when ResolveDebugLevel had to read the configuration to learn about debug mode;
    // the test keeps InitConfigs from running a second time.
    if (!configsInitialised_) {
        co_await LoadSceneAndWait(ConfigSceneName());
        if (!InitConfigs()) co_return;
    }
    co_await LoadSceneAndWait(CONSTANTS::SpawnedObjectsSceneName);
    co_await engine::NextFrame{};
    co_await LoadMainSheets();
    // The managers' Init, tutorials, ApplicationStarted and GameLoaded follow once the
    // sheet layer, the level hierarchy and the player profile are part of the game.
}

engine::Routine ROOT_MainManager::ResolveDebugLevel() {
    engine::SettingsStore& settings = GetWorld().Settings();
    // A DebugLevel that is already set wins over the stored request: the switch is looked at only
    // when DebugLevel is empty. It must be exactly 1, and a missing key reads as 0.
    const bool continueSwitch = DebugLevel.empty() && settings.GetInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0) == 1;
    const std::string continueName = continueSwitch ? settings.GetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "") : "";
    // The ordinary start ends here, and StartUp loads the configuration itself after the splash
    // assets are ready.
    if (DebugLevel.empty() && continueName.empty()) co_return;

    // Debug mode is known only from the configuration, so it is read before anything is skipped.
    co_await LoadSceneAndWait(ConfigSceneName());
    configsInitialised_ = true;
    if (!InitConfigs()) co_return;
    if (!CONSTANTS::IF_DEBUG_MODE()) {
        ROOT_DebugManager::LogByUser("Debug level ignored outside debug mode: " + (DebugLevel.empty() ? continueName : DebugLevel));
        // StartUp tests DebugLevel right after this routine, so clearing it leads back to the
        // normal start with a splash.
        DebugLevel.clear();
        co_return;
    }
    if (!continueName.empty()) {
        DebugLevel = continueName;
        // The stored name is used up here. The switch keeps its value, but with an empty name it
        // has no effect on the next start, which leaves at the early return above.
        settings.SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    }
}

void ROOT_MainManager::ReadBuildInfo() {
    BuildVersion.clear();
    if (auto path = engine::Paths::ResolveResource(CONSTANTS::SETTINGS_PATH + "/" + CONSTANTS::BUILD_INFO_SETTINGS + ".json")) {
        std::ifstream in(*path);
        if (in) {
            // The last argument turns parse exceptions off: broken text yields a discarded value,
            // which is not an object and so ends in the warning below.
            nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            // value() throws on anything but an object, so is_object() has to be tested first. A
            // missing key gives the null default, which is not a string.
            if (doc.is_object() && doc.value("BuildVersion", nlohmann::json()).is_string())
                BuildVersion = doc["BuildVersion"].get<std::string>();
            else ROOT_DebugManager::PromptWarning("BuildInfo has no BuildVersion text: " + path->string());
        }
    }
}

// Can succeed only once the scene holding the configuration manager is present, so both callers
// await LoadSceneAndWait(ConfigSceneName()) first.
bool ROOT_MainManager::InitConfigs() {
    ROOT_ConfigManager* configManager = Managers::ConfigManager();
    if (!configManager) {
        ROOT_DebugManager::PromptError("ROOT_ConfigManager is missing from the scene \"" + ConfigSceneName() + "\". Game will not start!");
        return false;
    }
    return configManager->Init();
}

// The name is taken by value so that it lives in the coroutine's frame while the load is pending.
engine::Routine ROOT_MainManager::LoadSceneAndWait(std::string name) {
    engine::World& world = GetWorld();
    // Without this test, asking again for a scene that is present would issue another additive
    // load.
    if (world.GetSceneByName(name)) co_return;
    auto op = world.LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    co_await op;
}

engine::Routine ROOT_MainManager::LoadMainSheets() {
    ROOT_MainConfig* config = Config.Get();
    // Online mode changes nothing but the reports: the same local files are read either way.
    if (config && config->onlineMode) {
        const std::string text = "Online mode is active in " + config->gameObject()->Name() +
                                 ", but ONLINE_SHEETS_ALLOWED directive is not defined! Game will try to find sheets on this device.";
        ROOT_DebugManager::LogSheetWarning("ALL SHEETS", text, "");
        ROOT_DebugManager::LogError(text);
    }
    co_await LoadLangSheets();
    co_await LoadMainSpreadSheet();
    // The level hierarchy, the mechanics' sheets, the validation and the player profile
    // follow the main sheets once the sheet layer reads them.
    co_await engine::NextFrame{};
    // Set after both loads have ended and one more frame has passed. Failed sheets do not hold it
    // back, so a reader must still check that its key is in LoadedSheetTexts().
    MainSheetsLoaded = true;
}

engine::Routine ROOT_MainManager::LoadLangSheets() {
    const std::string language = FUNCTIONS::GetLanguageName(CONSTANTS::LANGUAGE());
    ROOT_ConfigManager* configManager = Managers::ConfigManager();
    LanguageConfig* languageConfig = configManager ? configManager->languageConfig.Get() : nullptr;
    if (!languageConfig) co_return;
    std::vector<std::pair<std::string, std::string>> sheets;
    // The language name serves as the sheet name in both documents. They are read as optional, so
    // a language without a file passes silently.
    sheets.emplace_back(languageConfig->langDocument, language);
    sheets.emplace_back(languageConfig->commonLangDocument, language);
    co_await ReadSheetTexts(std::move(sheets), true);
}

engine::Routine ROOT_MainManager::LoadMainSpreadSheet() {
    ROOT_MainConfig* config = Config.Get();
    if (!config) co_return;
    // The references into config are used up before the first suspension: id and names are copied
    // into sheets, so the config may go away during the wait.
    const std::string& id = config->mainSpreadSheetId;
    std::vector<std::pair<std::string, std::string>> sheets;
    for (const std::string* name : {&config->SpreadsheetsSheetName, &config->ResourcesSheetName, &config->LocationsSheetName,
                                    &config->NavbarsSheetName, &config->StoryLevelsSheetName, &config->MasterValuesSheetName,
                                    &config->TutorialsSheetName})
        sheets.emplace_back(id, *name);
    co_await ReadSheetTexts(std::move(sheets), false);
}

// Issues all requests first, waits until the last is done, then stores the texts. Spreadsheet
// "doc" and sheet "Navbars" give the key "doc/Navbars" and the file "doc/Navbars.json" in the data
// folder. With optional set, bad locations and failed reads are skipped without a report.
engine::Routine ROOT_MainManager::ReadSheetTexts(std::vector<std::pair<std::string, std::string>> sheets, bool optional) {
    struct Pending {
        std::string key;
        std::shared_ptr<engine::FileRequest> request;
    };
    std::vector<Pending> pending;
    for (auto& [spreadsheet, sheet] : sheets) {
        const std::string key = spreadsheet + "/" + sheet;
        // Ids come from data: a name that would leave the data folder is refused.
        auto path = engine::Paths::JoinInside(engine::Paths::DataFolder(), key + ".json");
        if (!path || spreadsheet.empty() || sheet.empty()) {
            if (!optional) ROOT_DebugManager::LogSheetError(key, "Invalid sheet location", "");
            continue;
        }
        pending.push_back({key, engine::FileRequest::Read(*path)});
    }
    // Starting at -1 makes the first pass 0, so the requests are checked at once; passes 1, 2 and
    // 3 just wait a frame. With nothing pending the loop ends without waiting.
    int counter = -1;
    while (true) {
        counter = (counter + 1) % 4;
        if (counter == 0) {
            bool allDone = true;
            for (auto& p : pending) allDone = allDone && p.request->IsDone();
            if (allDone) break;
        }
        co_await engine::NextFrame{};
    }
    for (auto& p : pending) {
        // A later read replaces the text under the same key, while a failed one leaves an earlier
        // text in place.
        if (p.request->Succeeded()) sheetTexts_[p.key] = p.request->Text();
        else if (!optional) ROOT_DebugManager::LogSheetError(p.key, "Sheet could not be read: " + p.request->Error(), "");
    }
}

engine::Routine ROOT_MainManager::CheckInternetConnection() { co_await engine::NextFrame{}; }

engine::Routine ROOT_MainManager::FadeOutAndWait(float duration) {
    // Without a UI manager there is no fade, but the wait still takes the full duration, so
    // callers keep their timing.
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(duration, 1);
    co_await WaitForRealSeconds(duration);
}

engine::Routine ROOT_MainManager::CoPopWithFadeOut(float duration, std::function<void()> callback) {
    co_await FadeOutAndWait(duration);
    StateManager()->Pop();
    // Called after the pop, so the callback already finds the state below on top.
    if (callback) callback();
}

void ROOT_MainManager::SplitLocationName(const std::string& location, int& locationNo) {
    static const std::regex pattern(R"(^(\d+)_(.+)$)", std::regex::icase);
    // Set before matching, so a name that does not match leaves -1. "007_a" gives 7, while "12_"
    // fails because at least one character must follow the underscore.
    locationNo = -1;
    std::smatch match;
    if (!std::regex_match(location, match, pattern)) return;
    try {
        locationNo = std::stoi(match[1].str());
    } catch (const std::out_of_range&) {
        locationNo = -1;  // more digits than a 32-bit number holds
    }
}

std::string ROOT_MainManager::MergeLevelID(int locationNo, const std::string& levelName) {
    // The -1 that SplitLocationName reports for a bad name therefore gives an empty id here.
    // Leading zeros are not restored: 7 and "a" give "7_a".
    if (locationNo < 0 || levelName.empty()) return "";
    return std::to_string(locationNo) + "_" + levelName;
}

engine::Routine ROOT_MainManager::WaitForRealSeconds(float time) {
    if (time <= 0) co_return;
    engine::World& world = engine::World::Current();
    // The end is fixed once and compared once per frame, so the wait may overrun by part of a
    // frame: 0.5 seconds begun at 10.0 ends on the first frame at 10.5 or later.
    const double end = world.GetTime().RealTime() + time;
    while (world.GetTime().RealTime() < end) co_await engine::NextFrame{};
}

}  // namespace Root
