/*
 * Runs the app's start-up: it publishes the host services, then one long routine brings up
 * bundles, configuration, scenes, sheets, profile and managers, in that order. A step that fails
 * calls StartUpFailed, which fills startUpError_; StartUp reads that text after the steps that can
 * set it and ends there. The main sheets and the level hierarchy built from them are checked
 * against each other before they are published as the story level list. The remaining helpers load
 * the base scene, fade, wait and take level ids apart or join them.
 */
#include "boot/ROOT_MainManager.h"

#include "boot/AchievementsHost.h"
#include "boot/DebugStart.h"
#include "boot/HubLog.h"
#include "boot/SlotPreparationHost.h"

#include <map>

#include "core/Reach.h"
#include "core/Switches.h"
#include "progress/ROOT_ResourcesManager.h"

#include <ctime>
#include <fstream>
#include <memory>
#include <regex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/ROOT_TimeManager.h"
#include "boot/SplashScreenState.h"
#include "boot/StartUpErrorWindow.h"
#include "content/AssetBundlesSettings.h"
#include "content/DictionarySheet.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/LevelsValidation.h"
#include "content/ROOT_AudioManager.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "engine/delivery/DesktopPackDelivery.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_SaveManager.h"
#include "progress/ROOT_StoryLevelList.h"
#include "progress/StoryAchievementsConfig.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"
#include "core/LanguageConfig.h"
#include "ui/DownloadViews.h"
#include "ui/NoticeWindow.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Gives twelve digits and the extension: two digits each for year, month, day, hour, minute and
// second of local time, so names normally sort by time. Two runs begun within the same second get
// the same name. The digits and the closing zero need 13 of the 32 bytes.
std::string LogFileNameNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[32];
    std::strftime(name, sizeof name, "%y%m%d%H%M%S", &local);
    return std::string(name) + ".csv";
}

// The store logs every failure itself; this reaches the CSV log and the player, once a run.
void ShowSaveProblem(const std::string& problem) {
    ROOT_DebugManager::SaveLogFile(ROOT_DebugManager::LogType::Error, problem, "");
    NoticeWindow::Show("Your progress cannot be saved on this device. You can go on playing, but what you do now "
                       "may be lost when the game closes.\n\n" + problem);
}

}  // namespace

ROOT_MainManager::ROOT_MainManager() = default;
// The registered pointers are addresses of this object's members, so they are withdrawn before
// those members are destroyed. A service newly provided in Start needs its line here as well.
// Start can throw before it provides anything, so this may also withdraw services that were not
// provided.
ROOT_MainManager::~ROOT_MainManager() {
    Withdraw<IContentHost>(&contentHost_);
    Withdraw<IAudioHost>(&audioWiring_);
    Withdraw<IStoryGameplay>(&storyGameplay_);
    Withdraw<ISlotPreparation>(&slotPreparation_);
    Withdraw<IAchievementsHost>(&achievementsHost_);
    Withdraw<IDownloadViews>(&downloadViews_);
}

void ROOT_MainManager::Start() {
    InitializeMechanicsConnector();
    stateManager_.Reset(gameObject()->AddComponent<Root::StateManager>());
    IsLoadingScene = false;
    // The check stands before the first Provide, so an app root that is not the one Reach finds
    // does not register its hosts.
    if (Reach<ROOT_MainManager>() != this) throw std::runtime_error("ROOT_MainManager is not set properly! Game will not start!");
    Provide<IContentHost>(&contentHost_);
    Provide<IAudioHost>(&audioWiring_);
    Provide<IStoryGameplay>(&storyGameplay_);
    Provide<ISlotPreparation>(&slotPreparation_);
    Provide<IAchievementsHost>(&achievementsHost_);
    // Content comes from bundles: a scene or template that no open bundle holds is refused,
    // the app's own scene aside, so a missing bundle asset never silently falls back to a file.
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES()) engine::SceneFiles::Of(GetWorld()).RefuseLooseFiles({"base"});
    // The store was opened before the game ran; a failure met then is handed over here.
    engine::SettingsStore::Of(GetWorld()).SetNoticeHandler(ShowSaveProblem);
    // Subscribed before StartUp is started, so hub events raised during loading already have their
    // listener.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) HubLog::Subscribe(*hub);
    else ROOT_DebugManager::PromptError("ROOT_EventManager is missing from the base scene", false);
    // Slots are read after this, so the converters must be in place first.
    if (ROOT_SaveManager* saves = Reach<ROOT_SaveManager>()) saves->Init();
    else ROOT_DebugManager::PromptWarning("ROOT_SaveManager is missing from the base scene; saves are read unconverted.");
    ROOT_DebugManager::StartLogFile(LogFileNameNow());
    // Downloads show themselves through the UI's loading dim and popups.
    Provide<IDownloadViews>(&downloadViews_);
    StartRoutine(StartUp());
}

void ROOT_MainManager::OnApplicationQuit() {
    // A run that failed to start leaves the stored profile as it found it.
    if (!startUpError_.empty()) return;
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->ForcedSave(false);
}

void ROOT_MainManager::InitializeMechanicsConnector() { Mechanics::MechanicsConnector::Init(); }

// Steps report failure through startUpError_ and not by throwing. A new step that can fail needs
// the same test after its co_await, or the steps behind it would run without the data they expect.
engine::Routine ROOT_MainManager::StartUp() {
    StateManager()->Init();
    ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>();
    // The run's delivery service: install-time packs, or downloads from --content-url (the
    // configuration is not loaded yet, so it names no address here). Tests set their own.
    if (!engine::PackDelivery::Current(GetWorld())) engine::DesktopPackDelivery::MakeCurrent(GetWorld(), "");
    // The delivery service is set before this Init, so the bundles manager can find it from its
    // first call on.
    if (bundles) {
        bundles->Init();
        bundles->Log(std::string("AssetBundles initialised. AssetBundlesProvidingActive: ") +
                     (bundles->AssetBundlesProvidingActive() ? "True" : "False"));
    } else {
        ROOT_DebugManager::PromptError("ROOT_AssetBundlesManager is missing from the base scene", false);
    }
    // Fills BuildVersion, which DownloadBaseBundles compares with the stored version, so it has to
    // run before that call.
    ReadBuildInfo();
    engine::SettingsStore& settings = engine::SettingsStore::Of(GetWorld());
    // Read before the download, which overwrites this key with the version of the running build.
    const std::string storedVersion = settings.GetString(GAME_VERSION_KEY, "");
    co_await DownloadBaseBundles(bundles, storedVersion);
    InitialDownloadDone = true;

    // Settled before the splash, because a run that goes straight to a debug level leaves the
    // splash out.
    co_await ResolveDebugLevel();
    if (!startUpError_.empty()) co_return;
    if (Service<DebugStart>().level.empty()) {
        splash_.Reset(StateManager()->Push<SplashScreenState>(false));
        // A splash state that has gone also ends the wait: the weak pointer is then empty, and
        // there is no flag left to turn true.
        co_await engine::WaitUntil{[this] { return !splash_.Get() || splash_->SplashAssetsReady; }};
    }
    // Already true when ResolveDebugLevel had to read the configuration early, which keeps
    // InitConfigs from running a second time.
    if (!configsInitialised_) {
        co_await LoadConfigSceneAndWait();
        if (!startUpError_.empty() || !InitConfigs()) co_return;
    }
    co_await LoadSpawnedObjectsSceneAndWait();
    if (!startUpError_.empty()) co_return;
    co_await engine::NextFrame{};
    co_await LoadMainSheets();
    if (!startUpError_.empty()) co_return;
    // The managers come after the sheets, so their Init runs with the player profile and the story
    // level list already prepared.
    InitManagers();
    co_await ReloadTutorials();
    InitChapters();
    co_await CheckInternetConnection();
    InitNotifications();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnApplicationStarted();
    // Reached only when none of the steps above returned early.
    GameLoaded = true;
    if (Reach<Switches>().DebugMode() && !Service<DebugStart>().level.empty()) co_await PlayDebugLevel();
}

// Fetches the default and the theme bundle unless both are present and the stored version equals
// this build's. One missing bundle or a differing version requests the two of them again. Without
// active bundle providing there is nothing to do, and the stored version stays as it is.
engine::Routine ROOT_MainManager::DownloadBaseBundles(ROOT_AssetBundlesManager* bundles, std::string storedVersion) {
    if (!bundles || !bundles->AssetBundlesProvidingActive()) co_return;
    const std::string& defaultAssets = AssetBundlesSettings::DefaultAssetsAbName;
    const std::string& themeAssets = AssetBundlesSettings::DefaultThemeAbName;
    if (bundles->HasDownloadedAssetBundle(defaultAssets) && bundles->HasDownloadedAssetBundle(themeAssets) &&
        BuildVersion == storedVersion)
        co_return;
    ROOT_DebugManager::LogByUser("Downloading AssetBundles for: " + defaultAssets + " and " + themeAssets);
    co_await bundles->DownloadAssetBundlesForNonScene(defaultAssets, nullptr, nullptr, DownloadVisualization::LoadingDim);
    co_await bundles->DownloadAssetBundlesForNonScene(themeAssets, nullptr, nullptr, DownloadVisualization::LoadingDim);
    engine::SettingsStore& settings = engine::SettingsStore::Of(GetWorld());
    // Stored only after both downloads were awaited: a new build closed halfway through keeps the
    // old version in the settings and starts the download again next time.
    settings.SetString(GAME_VERSION_KEY, BuildVersion);
    settings.SaveInBackground();
}

// Settles which level, if any, is played right after start-up. A level in DebugStart wins; only
// without one does the name stored for a restart count, and only while its switch holds 1. With
// neither, the routine returns and leaves the configuration to StartUp. Otherwise the
// configuration is read here, and the level is kept only in debug mode; outside it the level is
// cleared and the normal path with the splash follows.
engine::Routine ROOT_MainManager::ResolveDebugLevel() {
    engine::SettingsStore& settings = engine::SettingsStore::Of(GetWorld());
    const bool continueSwitch = Service<DebugStart>().level.empty() && settings.GetInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0) == 1;
    const std::string continueName = continueSwitch ? settings.GetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "") : "";
    if (Service<DebugStart>().level.empty() && continueName.empty()) co_return;

    // Debug mode is known only from the configuration, so it is read before anything is skipped.
    co_await LoadConfigSceneAndWait();
    // Set before InitConfigs is tried. If that fails, StartUp stops at startUpError_ and does not
    // reach its own attempt.
    configsInitialised_ = true;
    if (!startUpError_.empty() || !InitConfigs()) co_return;
    // Only a level given in DebugStart can turn debug mode on. For a stored restart name that
    // level is still empty here, so debug mode must already be on.
    if (Service<DebugStart>().debugModeForLevel && !Service<DebugStart>().level.empty() && !Reach<Switches>().DebugMode()) {
        Reach<Switches>().DebugMode(true);
        ROOT_DebugManager::LogByUser("Debug mode turned on for this run to play level " + Service<DebugStart>().level);
    }
    if (!Reach<Switches>().DebugMode()) {
        ROOT_DebugManager::LogByUser("Debug level ignored outside debug mode: " + (Service<DebugStart>().level.empty() ? continueName : Service<DebugStart>().level));
        Service<DebugStart>().level.clear();
        co_return;
    }
    if (!continueName.empty()) {
        Service<DebugStart>().level = continueName;
        // The stored name is used up, so the next start does not go to the same level again.
        settings.SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    }
}

// A missing file leaves BuildVersion empty without a word; one that cannot be parsed, or has no
// text under that key, leaves it empty with a warning.
void ROOT_MainManager::ReadBuildInfo() {
    BuildVersion.clear();
    auto path = engine::Paths::Of(engine::World::Current()).ResolveResource(CONSTANTS::SETTINGS_PATH + "/" + CONSTANTS::BUILD_INFO_SETTINGS + ".json");
    // With an error code passed in, exists answers false on a file system error instead of
    // throwing.
    std::error_code ec;
    if (!path || !std::filesystem::exists(*path, ec)) return;  // builds without the file have no version
    engine::JsonProblem problem;
    const std::optional<nlohmann::json> doc = engine::JsonFile::Read(*path, problem);
    if (!doc) {
        ROOT_DebugManager::PromptWarning("BuildInfo has no BuildVersion text: " + problem.Message());
        return;
    }
    // find is asked only of an object; for an array or a plain value end() takes its place and
    // leads to the warning. The is_string test is needed as well, because get<std::string> throws
    // on a value such as the bare number 12.
    auto version = doc->is_object() ? doc->find("BuildVersion") : doc->end();
    if (version != doc->end() && version->is_string()) BuildVersion = version->get<std::string>();
    else ROOT_DebugManager::PromptWarning("BuildInfo has no BuildVersion text: " + path->string());
}

// False means that StartUpFailed was already called with the reason, so a caller only has to stop.
// The configuration scene has to be loaded first, since the managers asked for here are expected
// in it.
bool ROOT_MainManager::InitConfigs() {
    ROOT_ConfigManager* configManager = Reach<ROOT_ConfigManager>();
    if (!configManager) {
        StartUpFailed("ROOT_ConfigManager is missing from the scene \"" + ConfigSceneName() + "\". Game will not start!");
        return false;
    }
    // The configuration manager has reported each part it misses.
    if (!configManager->Init()) {
        StartUpFailed("The scene \"" + ConfigSceneName() + "\" lacks configuration that start-up needs. Game will not start!");
        return false;
    }
    // The configuration manager (core) cannot name progress's story achievements.
    if (StoryAchievementsConfig* story = Reach<StoryAchievementsConfig>()) story->Init();
    return true;
}

// Can be awaited more than once in a run, as a scene that is already loaded ends it at once.
// Failure shows only in startUpError_, which the caller has to test afterwards.
engine::Routine ROOT_MainManager::LoadConfigSceneAndWait() {
    ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>();
    if (!scenes) {
        StartUpFailed("ROOT_ScenesManager is missing from the base scene. Game will not start!");
        co_return;
    }
    if (scenes->IsSceneLoaded(ConfigSceneName())) co_return;
    co_await scenes->LoadConfigScene();
    // The world has logged why; the player learns that the game cannot go on.
    if (!scenes->IsConfigSceneLoaded()) StartUpFailed("Scene '" + ConfigSceneName() + "' could not be loaded. Game will not start!");
}

// Keeps the same contract as LoadConfigSceneAndWait: it returns at once when the scene is there,
// and reports failure only through startUpError_.
engine::Routine ROOT_MainManager::LoadSpawnedObjectsSceneAndWait() {
    ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>();
    if (!scenes) {
        StartUpFailed("ROOT_ScenesManager is missing from the base scene. Game will not start!");
        co_return;
    }
    const std::string& name = CONSTANTS::SpawnedObjectsSceneName;
    if (scenes->IsSceneLoaded(name)) co_return;
    co_await scenes->LoadSpawnedObjectsScene();
    if (!scenes->IsSceneLoaded(name)) StartUpFailed("Scene '" + name + "' could not be loaded. Game will not start!");
}

// The order is fixed by what each step reads: the hierarchy is built from the main spreadsheet,
// validation compares the two, and the published list is drawn from both. The early exits have
// called StartUpFailed and do not reach MainSheetsLoaded.
engine::Routine ROOT_MainManager::LoadMainSheets() {
    ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    // Online mode is reported but does not stop the start; loading goes on with the sheets on this
    // device.
    if (config && config->onlineMode) {
        const std::string text = "Online mode is active in " + config->gameObject()->Name() +
                                 ", but ONLINE_SHEETS_ALLOWED directive is not defined! Game will try to find sheets on this device.";
        ROOT_DebugManager::LogSheetWarning("ALL SHEETS", text, "");
        ROOT_DebugManager::LogError(text);
    }
    co_await LoadLangSheets();
    co_await LoadMainSpreadSheet();
    // Readiness is asked after the load, which also covers a missing ROOT_MainConfig, when no
    // spreadsheet was created.
    if (!MainSpreadSheetReady()) {
        StartUpFailed("The main spreadsheet could not be loaded.");
        co_return;
    }
    if (!mainSpreadSheet->UnreadableSheets().empty()) {
        std::string names;
        // The separator is added only once the text has something in it, so names A and B give "A,
        // B".
        for (const std::string& name : mainSpreadSheet->UnreadableSheets()) names += (names.empty() ? "" : ", ") + name;
        // A single needed sheet among the unreadable ones stops the game, yet the message names
        // all of them, needed or not.
        if (!mainSpreadSheet->UnreadableSheetsNeededToStart().empty()) {
            StartUpFailed("Main sheets could not be read: " + names);
            co_return;
        }
        // The game goes on without them, with empty tables.
        ROOT_DebugManager::PromptError("Main sheets could not be read: " + names + ". The game goes on without them.", false);
    }

    // This points into mainSpreadSheet, and the lambda below carries it along, so neither may be
    // used once mainSpreadSheet has been replaced.
    const LocationsSheet* locations = mainSpreadSheet->LocationsSheet();
    try {
        LevelsHierarchy = std::make_unique<ROOT_LevelsHierarchy>(
            *mainSpreadSheet->NavbarSheet(),
            [locations](const std::string& levelId) { return locations->FindSceneForContent(levelId); });
    } catch (const std::exception& e) {
        // The exception ends here and its text becomes the start-up error, so the failure takes
        // the same road as the others.
        StartUpFailed(e.what());
        co_return;
    }

    // Validation waits for the mechanics' own sheets. The condition has no time limit, so start-up
    // stays here until it turns true.
    co_await engine::WaitUntil([] { return Mechanics::MechanicsConnector::AreMechanicsSpreadSheetsLoaded(); });

    try {
        ValidateSheets();
    } catch (const std::exception& e) {
        StartUpFailed(e.what());
        co_return;
    }
    PublishStoryLevels();
    if (!ROOT_PlayerProfile::IsPPInitialized()) PreparePlayerProfile();
    // The callback asks the profile for the level numbers, so this has to follow
    // PreparePlayerProfile; with no profile the step is left out.
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>())
        mainSpreadSheet->StoryLevelsSheet->LoadLevelNumbers(
            [profile](const std::string& level) { return profile->GetLevelNumber(level, false); });
    co_await engine::NextFrame{};
    MainSheetsLoaded = true;
}

// Both halves are needed: the pointer can be empty when there was no configuration, and a
// spreadsheet whose loading failed exists without being loaded.
bool ROOT_MainManager::MainSpreadSheetReady() const { return mainSpreadSheet && mainSpreadSheet->IsLoaded(); }

// Without a language configuration it returns with the tables untouched and sets no start-up
// error, so the start goes on.
engine::Routine ROOT_MainManager::LoadLangSheets() {
    const std::string language = FUNCTIONS::GetLanguageName(CONSTANTS::LANGUAGE());
    ROOT_ConfigManager* configManager = Reach<ROOT_ConfigManager>();
    LanguageConfig* languageConfig = configManager ? configManager->languageConfig.Get() : nullptr;
    if (!languageConfig) co_return;
    // Both documents are requested before the wait, so one wait covers the two. The order is
    // relied on below: index 0 is the project's table, index 1 the common one.
    SheetRequestPoll::Requests requests = {
        SheetReader::GetSheet(languageConfig->langDocument, language, false, false, true),
        SheetReader::GetSheet(languageConfig->commonLangDocument, language, false, false, true)};
    // Kept outside the lambda, so the same poll object serves the checks of successive frames.
    SheetRequestPoll poll;
    co_await engine::WaitUntil([&poll, &requests] { return poll.Check(requests); });
    ProjectLangSheet = std::make_unique<DictionarySheet>(requests[0]->Data(), "LangDocument/" + language);
    CommonLangSheet = std::make_unique<DictionarySheet>(requests[1]->Data(), "CommonLangDocument/" + language);
    // Disposed only after both tables were built from the requests' data.
    for (auto& r : requests) r->Dispose();

    if (ROOT_LangManager* lang = Reach<ROOT_LangManager>()) {
        // The language manager gets maps of its own, independent of the DictionarySheet objects,
        // which another load replaces.
        std::map<std::string, std::string> project, common;
        for (const auto& [key, text] : ProjectLangSheet->rows) project[std::string(key)] = text;
        for (const auto& [key, text] : CommonLangSheet->rows) common[std::string(key)] = text;
        lang->Translations(std::move(project));
        lang->CommonTranslations(std::move(common));
    }
}

// Another call replaces the earlier spreadsheet before the new one has loaded, so pointers taken
// from the old one end here. Without a ROOT_MainConfig the member stays as it was.
engine::Routine ROOT_MainManager::LoadMainSpreadSheet() {
    ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    if (!config) co_return;
    mainSpreadSheet = std::make_unique<ROOT_MainSpreadSheet>(config->mainSpreadSheetId, config);
    co_await mainSpreadSheet->Load();
}

// Reports a mismatch by throwing, which LoadMainSheets turns into a start-up failure. The
// hierarchy and the main spreadsheet must exist by then, as both are dereferenced.
void ROOT_MainManager::ValidateSheets() {
    const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    // Static because names may refer to it: without a configuration the default sheet names are
    // passed on.
    static const ROOT_MainConfig defaults;
    const ROOT_MainConfig& names = config ? *config : defaults;
    if (!LevelsValidation::Validate(*LevelsHierarchy, *mainSpreadSheet->StoryLevelsSheet, names.StoryLevelsSheetName,
                                    names.NavbarsSheetName))
        throw std::runtime_error(LevelsValidation::VALIDATION_ERROR);
}

// The list is filled completely and put in place at the end, so ROOT_ProgressServices does not
// offer a half-filled one. Whoever holds the earlier shared pointer keeps the old list.
void ROOT_MainManager::PublishStoryLevels() {
    auto list = std::make_shared<ROOT_StoryLevelList>();
    const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    list->mainSpreadsheetName = mainSpreadSheet->Name();
    if (config) list->locationsSheetName = config->LocationsSheetName;
    for (const auto& [scene, row] : mainSpreadSheet->LocationsSheet()->rows)
        list->AddLocation({std::string(row.scene), std::string(row.type), std::string(row.gameplayDocument)});
    // Episodes first, so the list keeps the hierarchy's order of episodes and their chapters.
    for (const ROOT_Episode* episode : LevelsHierarchy->Episodes())
        list->AddEpisode(episode->ID(), episode->Chapter() ? episode->Chapter()->ID() : "");
    // Validation passed, so every story level has its page in the hierarchy.
    for (const auto& [id, row] : mainSpreadSheet->StoryLevelsSheet->rows) {
        const ROOT_Level* level = LevelsHierarchy->GetLevelFromId(std::string(id));
        list->AddLevel({std::string(id), std::string(row.number), level ? level->Episode()->ID() : "",
                        level ? level->Location() : ""});
    }
    ROOT_ProgressServices::Get().storyLevels = std::move(list);
}

// Does nothing once the initialised flag is set. The main spreadsheet has to be loaded before,
// since whether a game intro exists decides the slot's watched state.
void ROOT_MainManager::PreparePlayerProfile() {
    if (ROOT_PlayerProfile::IsPPInitialized()) return;
    CreateNewPlayerProfile();
    // The accessor returns a reference, so this assignment sets the flag itself.
    ROOT_PlayerProfile::IsPPInitialized() = true;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    // Without a game intro (no intro sheet, or one without rows) there is none to watch; a
    // watched state only grows.
    const CutscenesSpreadSheet* cutscenes = mainSpreadSheet->CutscenesSpreadSheet();
    // Only a value below 1 is raised; a slot at 1 or more keeps what it has, and without a
    // selected slot nothing changes.
    if (!cutscenes || !cutscenes->IsIntroAvailable())
        if (ROOT_Slot* slot = profile->SelectedSlot(); slot && slot->isIntroWatched < 1) slot->isIntroWatched = 1;
    if (profile->FirstLaunch()) {
        // The mark is dropped before the save, so the saved profile no longer counts as a first
        // launch.
        profile->NotFirstLaunch();
        profile->Save(false);
    }
}

// The profile is made current before its slot is selected, so code reached from SelectSlot can
// already find it. Slot 0 is taken when the settings hold no choice.
void ROOT_MainManager::CreateNewPlayerProfile() {
    auto profile = std::make_shared<ROOT_PlayerProfile>();
    ROOT_PlayerProfile::SetCurrent(profile);
    profile->SelectSlot(engine::SettingsStore::Of(GetWorld()).GetInt(ROOT_PlayerProfile::SelectedSlotKey, 0));
}

// A manager that Reach does not find is skipped without a message, and ManagersLoaded is set all
// the same: it says that the pass is over, not that each manager exists.
void ROOT_MainManager::InitManagers() {
    if (auto* time = Reach<ROOT_TimeManager>()) time->Init();
    if (auto* language = Reach<ROOT_LanguageManager>()) language->Init();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->Init();
    if (auto* input = Reach<InputManager>()) input->Init();
    if (auto* audio = Reach<ROOT_AudioManager>()) audio->Init();
    if (auto* tutorials = Reach<ROOT_TutorialManager>()) tutorials->Init();
    if (ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>()) resources->Init();
    ManagersLoaded = true;
}

// The reset is held back while a language reload runs. The manager is looked up anew at each
// check, so the wait also ends if there is none.
engine::Routine ROOT_MainManager::ReloadTutorials() {
    co_await engine::WaitUntil([] {
        ROOT_LangManager* lang = Reach<ROOT_LangManager>();
        return !lang || !lang->isReloadingLanguage;
    });
    if (auto* tutorials = Reach<ROOT_TutorialManager>()) tutorials->ResetTutorials();
}

void ROOT_MainManager::OnTransition() {
    if (Root::StateManager* machine = StateManager()) machine->OnTransition();
}

// The message must not be empty, because startUpError_.empty() is how the start-up steps and
// OnApplicationQuit recognise a run without failure. A later failure replaces the text of an
// earlier one.
void ROOT_MainManager::StartUpFailed(const std::string& message) {
    startUpError_ = message;
    ReportStartUpFailure(GetWorld(), message);
}

// Takes the world as a parameter because LoadBaseScene also reports through it when there is no
// app root. It leaves startUpError_ alone; StartUpFailed sets that.
void ROOT_MainManager::ReportStartUpFailure(engine::World& world, const std::string& message) {
    // Without an app root nobody named the log file yet; a failed run leaves its file too.
    if (Reach<Switches>().logFileName.empty()) ROOT_DebugManager::StartLogFile(LogFileNameNow());
    ROOT_DebugManager::PromptError(message);
    StartUpErrorWindow::Show(message);
    // Nobody could read the window of a headless run: its status tells the caller. In a
    // window the message stays until the player closes it, and the run still ends with 1.
    if (world.IsHeadless()) world.RequestQuit(1);
    else world.SetExitCode(1);
}

void ROOT_MainManager::LoadBaseScene(engine::World& world, const std::string& name) {
    engine::Scene* scene = engine::SceneFiles::Of(world).LoadScene(name, engine::LoadSceneMode::Single);
    if (!scene) {
        ReportStartUpFailure(world, "Scene '" + name + "' could not be loaded. Game will not start!");
        return;
    }
    // A scene file with errors still loads what it can; without the app root nothing starts.
    if (!world.FindObjectOfType<ROOT_MainManager>())
        ReportStartUpFailure(world, "Scene '" + name + "' holds no ROOT_MainManager. Game will not start!");
}

engine::Routine ROOT_MainManager::CheckInternetConnection() { co_await engine::NextFrame{}; }

// The wait lasts the full duration even when no UI manager is there to fade.
engine::Routine ROOT_MainManager::FadeOutAndWait(float duration) {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeOut(duration, 1);
    co_await WaitForRealSeconds(duration);
}

// The pop comes after the fade's full duration, and the callback, which may be empty, runs after
// the pop. It is taken by value, so it stays alive while the routine is suspended.
engine::Routine ROOT_MainManager::CoPopWithFadeOut(float duration, std::function<void()> callback) {
    co_await FadeOutAndWait(duration);
    StateManager()->Pop();
    if (callback) callback();
}

// Gives only the number in front: "3_forest" sets 3 and "007_x" sets 7. "forest" has no number and
// "12_" has nothing behind the underscore, so both give -1.
void ROOT_MainManager::SplitLocationName(const std::string& location, int& locationNo) {
    static const std::regex pattern(R"(^(\d+)_(.+)$)", std::regex::icase);
    locationNo = -1;
    std::smatch match;
    if (!std::regex_match(location, match, pattern)) return;
    // The pattern lets through digits of any length, and stoi throws for a number like
    // 99999999999.
    try {
        locationNo = std::stoi(match[1].str());
    } catch (const std::out_of_range&) {
        locationNo = -1;  // more digits than a 32-bit number holds
    }
}

// Number 3 and name "12_d" give "3_12_d". Location 0 is accepted; a negative number, such as the
// -1 for no match, or an empty name gives an empty id. Leading zeros are not restored: 1 and "5"
// give "1_5", not "1_05".
std::string ROOT_MainManager::MergeLevelID(int locationNo, const std::string& levelName) {
    if (locationNo < 0 || levelName.empty()) return "";
    return std::to_string(locationNo) + "_" + levelName;
}

// A time of zero or less returns without giving up a frame.
engine::Routine ROOT_MainManager::WaitForRealSeconds(float time) {
    if (time <= 0) co_return;
    engine::World& world = engine::World::Current();
    // The end is fixed once and compared with RealTime each frame, so uneven frames do not add up
    // to an error; the routine goes on in the first frame at or past the end.
    const double end = world.GetTime().RealTime() + time;
    while (world.GetTime().RealTime() < end) co_await engine::NextFrame{};
}

}  // namespace Root
