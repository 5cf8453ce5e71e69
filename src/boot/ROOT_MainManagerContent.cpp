// The app root's operations that move the player between content and screens.
#include "boot/DebugStart.h"
#include "boot/ROOT_MainManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"

#include <charconv>
#include <stdexcept>

#include "content/CutscenesSpreadSheet.h"
#include "content/LocationsSheet.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_AssetsManager.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "core/CONSTANTS.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimeManager.h"
#include "boot/CollectiblesState.h"
#include "boot/DebugLevelState.h"
#include "boot/GameCreditsState.h"
#include "boot/GameIntroState.h"
#include "boot/GameOutroState.h"
#include "boot/LevelState.h"
#include "boot/MainMenuState.h"
#include "story/ROOT_TutorialManager.h"
#include "boot/MapState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/StoryAchievementsState.h"
#include "engine/core/World.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneFiles.h"
#include "framework/ILevelManager.h"
#include "framework/IMainManager.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/NewProfilePopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/LoadingMenu.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Null covers three cases at once: no app root, no main spreadsheet yet, or a spreadsheet without
// locations. Callers need to test only this one pointer.
const LocationsSheet* MainLocations() {
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    return sheets ? sheets->LocationsSheet() : nullptr;
}

}  // namespace

// Returns as soon as the routine is started. PlayLevel takes the id by value, so the routine keeps
// its own copy after the caller's string is gone. A refused id is not reported back here; it shows
// only as the prompt from RefuseContent.
void ROOT_MainManager::TryPlayLevel(const std::string& level) { StartRoutine(PlayLevel(level)); }

// Unlike Play, this chooses no new session and leaves the difficulty alone. Without a profile
// nothing is played, though the standalone mark has been cleared by then.
void ROOT_MainManager::PlayCurrentLevel() {
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->IsCutsceneStandalone = false;
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) TryPlayLevel(profile->CurrentLevel());
}

std::string ROOT_MainManager::CurrentLevel() const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return profile ? profile->CurrentLevel() : std::string();
}

// The difficulty and the session are settled before the routine starts, because the load works
// with what the launcher holds. The chosen session is also what ReplayContent later reads back, so
// both ids are filled with the same level.
void ROOT_MainManager::Play(const std::string& levelId, Difficulty difficulty, bool onSkipIntro) {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCurrentDifficulty(difficulty);
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) {
        LevelSession session{.contentId = levelId, .levelId = levelId, .difficulty = difficulty, .skips = launcher->GetSkips()};
        // The caller decides only about the intro; the other skips stay as the launcher gave them.
        session.skips.intro = onSkipIntro;
        launcher->Choose(session);
        launcher->IsCutsceneStandalone = false;
    }
    TryPlayLevel(levelId);
}

// True means "stop". PlayLevel and PushLevel ask before they touch any state, so a refused id
// leaves the player on the current screen.
bool ROOT_MainManager::RefuseContent(const std::string& contentId) {
    if (ROOT_LevelLauncher::IsContentID(contentId)) return false;
    // Playing anything else under this id would record its result for the wrong level.
    ROOT_DebugManager::PromptError("Cannot play \"" + contentId + "\": not a level id or a game cutscene", false);
    return true;
}

engine::Routine ROOT_MainManager::PlayLevel(std::string levelId) {
    if (RefuseContent(levelId)) co_return;
    // The old states go before LoadLocation tears down their content, and LevelState comes only
    // once the awaited load is over. No state of the application machine therefore runs against
    // half-loaded content.
    StateManager()->Clear();
    co_await LoadLocation(levelId);
    StateManager()->Set<LevelState>(false);
}

// There is no Clear here, so the states below survive the load. LoadLocation still runs in full,
// including ClearBeforeLoad(true), so those states must not count on their temporary scenes being
// there when the level state is popped.
engine::Routine ROOT_MainManager::PushLevel(std::string levelId) {
    if (RefuseContent(levelId)) co_return;
    co_await LoadLocation(levelId);
    StateManager()->Push<LevelState>(false);
}

// The running gameplay is ended first on both paths. After that a chosen debug level wins over the
// launcher's session, so a replay during a debug run goes through PlayDebugLevel with the debug
// switches.
void ROOT_MainManager::ReplayContent() {
    if (Mechanics::MechanicsConnector::CurrentMechanicsModel())
        if (Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager())
            levelManager->ClearCurrentGameplay();
    if (Service<DebugStart>().Chosen()) {
        ReplayDebugLevel();
        return;
    }
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    // The same level again, with the skips as they are now.
    LevelSession again = launcher->Session();
    again.skips = launcher->GetSkips();
    launcher->Choose(again);
    StartRoutine(PlayLevel(again.contentId));
}

// The states are cleared here because PlayDebugLevel does not do it before its load.
void ROOT_MainManager::ReplayDebugLevel() {
    StateManager()->Clear();
    StartRoutine(PlayDebugLevel());
}

engine::Routine ROOT_MainManager::PlayDebugLevel() {
    // A copy, because the refusal branch empties the service's string and the load below spans
    // many frames.
    const std::string level = Service<DebugStart>().level;
    if (RefuseContent(level)) {
        // If the refused id stayed, LoadLocation would go on treating ordinary levels as part of a
        // debug run, since it tests this string for blank.
        Service<DebugStart>().level.clear();
        LoadMainMenu();
        co_return;
    }
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCurrentDifficulty(Service<DebugStart>().difficulty);
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) {
        launcher->Choose({.contentId = level,
                          .levelId = level,
                          .difficulty = Service<DebugStart>().difficulty,
                          .skips = {Service<DebugStart>().skipIntro, Service<DebugStart>().skipGameplay, Service<DebugStart>().skipOutro}});
        launcher->ResetStandaloneCutscene();
    }
    ROOT_DebugManager::LogByUser("Playing debug level " + level);
    co_await LoadLocation(level);
    StateManager()->Set<DebugLevelState>(false);
}

// The intro asks for the return to the map unconditionally; the outro and the credits ask only
// when they are started from the map.
void ROOT_MainManager::PlayGameIntro() {
    StateManager()->TransitionInformation()->AddInformation("returnToMap", 1);
    StateManager()->Set<GameIntroState>(true);
}

void ROOT_MainManager::PlayGameOutro() {
    // IsDuringMap looks at the top state, so it has to be asked before Set replaces the map.
    // Started from the main menu, the outro gets no "returnToMap" entry.
    if (IsDuringMap()) StateManager()->TransitionInformation()->AddInformation("returnToMap", 1);
    StateManager()->Set<GameOutroState>(true);
}

void ROOT_MainManager::PlayGameCredits() {
    if (IsDuringMap()) StateManager()->TransitionInformation()->AddInformation("returnToMap", 1);
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->IsCutsceneStandalone = false;
    StateManager()->Set<GameCreditsState>(true);
}

// The flag is raised before the fade and lowered by the callback after the push, so a second click
// during the half second is dropped. The state is pushed, not set: the screen below stays on the
// machine for PopWithFadeOut to return to.
void ROOT_MainManager::LoadCollectibles() {
    if (transitionToAdditionalSceneActive) return;
    transitionToAdditionalSceneActive = true;
    // The bar goes before the fade, not with the map under it.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        if (Popup* bar = ui->navbarPopup.Get(); bar && bar->IsOpen() && !bar->IsClosing()) bar->Close();
    StartRoutine(TransitionToStateWithFadeOut<CollectiblesState>(false, 0.5f, [this] { ResetTransitionToAdditionalScene(); }));
}

// Shares its flag with LoadCollectibles and PopWithFadeOut, so while one of the three is under way
// the other two do nothing.
void ROOT_MainManager::LoadStoryAchievements() {
    if (transitionToAdditionalSceneActive) return;
    transitionToAdditionalSceneActive = true;
    StartRoutine(
        TransitionToStateWithFadeOut<StoryAchievementsState>(false, 0.5f, [this] { ResetTransitionToAdditionalScene(); }));
}

// Blocked while a screen is still fading in, which keeps the pop from removing the state below
// before the new one has been pushed.
void ROOT_MainManager::PopWithFadeOut() {
    if (transitionToAdditionalSceneActive) return;
    transitionToAdditionalSceneActive = true;
    StartRoutine(CoPopWithFadeOut(0.5f, [this] { ResetTransitionToAdditionalScene(); }));
}

// Order matters: cover the screen, clear the old content, show the loading visuals, prepare the
// new content, uncover. IsLoadingScene is true throughout, and EscapeContent ignores the back key
// for that time. Managers are reached anew after waits because a pointer taken before one may no
// longer be valid.
engine::Routine ROOT_MainManager::LoadLocation(std::string contentId) {
    IsLoadingScene = true;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) {
        ui->CloseAll();
        ui->FadeOut(0.5f, 1);
    }
    // As long as the fade-out above, so the old content vanishes only behind the curtain. It
    // counts real time because the previous content may have left the time scale at zero or
    // changed; ClearBeforePlay resets it only later.
    co_await WaitForRealSeconds(0.5f);
    // A story script's fade-out must not keep the new content covered.
    if ((ui = Reach<ROOT_UIManager>())) ui->UnlockCurtain();
    co_await ClearBeforeLoad(true);

    // Held weakly because the menu may be destroyed during the waits below.
    engine::Weak<LoadingMenu> loading;
    if ((ui = Reach<ROOT_UIManager>())) loading.Reset(ui->loadingMenu.Get());
    if (LoadingMenu* menu = loading.Get(); menu && !menu->Initialized()) {
        ui->ShowLoadingMenu();
        // The wait also ends when the menu is gone; otherwise its destruction would hold the load
        // for ever. That test must come first, as it guards the access to Initialized. The
        // reference capture is valid because the variable lives in this routine's frame.
        co_await engine::WaitUntil{[&loading] { return !loading.Get() || loading->Initialized(); }};
    }
    if (LoadingMenu* menu = loading.Get()) menu->ShowLoadingVisuals();
    // Has to run before UpdateData, so that the launcher's cleanup does not touch the new content,
    // and before the scaled wait near the end, which a time scale of zero would never let finish.
    ClearBeforePlay();
    if ((ui = Reach<ROOT_UIManager>())) ui->HideCurrencyCanvas();

    // The content is prepared from the current episode's bundles. A start from the map makes
    // the level's episode current; a debug level or the autoplay's next level did not, and a
    // level of a later episode then looked for its scene among the first episode's bundles.
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>())
        profile->CurrentEpisode(profile->GetEpisodeIdFromLevelName(contentId));
    // The second argument is true for ordinary play and false when a debug level is set.
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>())
        co_await launcher->UpdateData(contentId, StringExtension::IsBlank(Service<DebugStart>().level));
    // Content without an actor table gets an empty one, so the prefabs of the previous content do
    // not linger in the launcher.
    if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>()) {
        co_await assets->PrepareAssetsForContent(contentId);
        if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>())
            launcher->ActorPrefabs = assets->CurrentLoadedData().actors.value_or(ROOT_AssetsManager::ActorTable{});
    } else {
        // Only logged: the routine goes on, so the curtain still opens and IsLoadingScene is still
        // lowered.
        ROOT_DebugManager::LogError("ROOT_AssetsManager is missing from the base scene: content " + contentId + " plays unprepared");
    }
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnContentLoaded(contentId);
    // The time scale was reset by ClearBeforePlay.
    co_await engine::WaitSeconds{0.5f};
    if (LoadingMenu* menu = loading.Get()) menu->HideLoadingVisuals();
    if ((ui = Reach<ROOT_UIManager>())) ui->FadeIn(0.5f);
    // Lowered when the fade-in starts, not when it ends; the back key works again while the
    // picture is still appearing.
    IsLoadingScene = false;
}

// Assets are released first and their bundles last, after the scenes that may use them have gone.
// With withScenesUnload false the temporary scenes stay, which EnterMainScene uses to keep a main
// scene that is already loaded.
engine::Routine ROOT_MainManager::ClearBeforeLoad(bool withScenesUnload) {
    if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>()) assets->ClearAssets();
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->Clear(false);
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        if (ROOT_ButtonBlocker* blocker = ui->buttonBlocker.Get()) blocker->Hide();
    // Renewing the spawned-objects scene removes the previous content object and whatever
    // else was made at run time.
    if (ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>()) {
        co_await scenes->UnloadSpawnedObjectsScene();
        co_await scenes->LoadSpawnedObjectsScene();
        if (withScenesUnload) co_await scenes->UnloadCurrentTemporaryScenesCoroutine();
    }
    // Reached again, as the scene changes above took several frames.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        ui->Clear();
        ui->HideMenus();
        ui->HideCurrencyCanvas();
        ui->OnLoadGameContent();
    }
    if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>()) assets->UnloadAssetBundles();
}

// The profile is saved before anything is cleared, so a failure in the clearing or loading cannot
// cost the player's progress.
engine::Routine ROOT_MainManager::EnterMainScene() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->ForcedSave(false);
    ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>();
    // Asked before the clearing, which may change the list, and used twice. Main scene present:
    // the scenes are kept and nothing is loaded. Main scene absent: all temporary scenes go and it
    // is loaded. Without a scenes manager the second case applies, but the load is skipped.
    const bool loaded = scenes && scenes->IsSceneInLoadedList(CONSTANTS::MainSceneName);
    co_await ClearBeforeLoad(!loaded);
    engine::SettingsStore::Of(GetWorld()).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    if (!loaded)
        if ((scenes = Reach<ROOT_ScenesManager>())) co_await scenes->LoadSceneWithoutBar(CONSTANTS::MainSceneName);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnContentLoaded("");
}

// Brings the launcher, popups, time and score mark back to a neutral state. A running timeline is
// forced to its end before Cleanup removes what it may be working on.
void ROOT_MainManager::ClearBeforePlay() {
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) {
        launcher->ForceTimelineFinish();
        launcher->Cleanup();
    }
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->CloseOpenPopups(false, true);
    engine::World& world = GetWorld();
    ROOT_TimeManager* time = Reach<ROOT_TimeManager>();
    if (time) time->ClearTimeFlags();
    ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    // Normal play runs at 1. With autoplay on and a game speed of 4, content starts at 4, so this
    // is also where the autoplay speed is restored after each load.
    const float scale = debug && debug->autoplay ? debug->autoplayGameSpeed : 1.0f;
    world.GetTime().SetTimeScale(scale);
    // The time manager is told the same scale that the world's clock has just received, so the two
    // agree.
    if (time) time->TimeScaleDebugSet(scale);
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->HandledScoreForLevel(false);
}

// Open popups are closed even when the menu is already showing. The state is set only when neither
// the UI nor the state machine reports the main menu, so a repeated call does not enter it again.
void ROOT_MainManager::LoadMainMenu() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) ui->CloseOpenPopups(false, true);
    if (ui && ui->IsCurrentMainMenu()) return;
    if (!IsDuringMainMenu()) StateManager()->Set<MainMenuState>(false);
}

void ROOT_MainManager::LoadMap() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->CloseOpenPopups(false, true);
    if (!IsDuringMap()) StateManager()->Set<MapState>(false);
}

// Only the top state counts. With another state pushed over the menu this is false, although the
// menu is still on the machine below.
bool ROOT_MainManager::IsDuringMainMenu() const {
    Root::StateManager* machine = StateManager();
    return machine && dynamic_cast<MainMenuState*>(machine->Peek());
}

// False as well while collectibles or achievements lie over the map, since those are pushed on top
// of it.
bool ROOT_MainManager::IsDuringMap() const {
    Root::StateManager* machine = StateManager();
    return machine && dynamic_cast<MapState*>(machine->Peek());
}

// Looks the entry up without creating or consuming it, so it can be asked repeatedly. A missing
// entry and a value of 0 both give false; 1 gives true.
bool ROOT_MainManager::CameFromGameplay() const {
    Root::StateManager* machine = StateManager();
    if (!machine || !machine->TransitionInformation()) return false;
    auto& plain = machine->TransitionInformation()->information;
    auto it = plain.find("cameFromGameplay");
    return it != plain.end() && it->second > 0;
}

// Offers the key to its possible owners in order of precedence, and the first one that takes it
// ends the call. A new owner has to be placed by what it covers on the screen, because everything
// after a return never sees the key.
void ROOT_MainManager::EscapeContent() {
    if (IsLoadingScene) return;
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    IPublishingManager* publishing = config ? config->PublishingManager.Get() : nullptr;
    // What the publisher shows over the game owns the key.
    if (publishing && publishing->IsShowingExternalPopup()) return;
    // Closing the web view uses the key up, so one press does not also leave the screen behind it.
    if (publishing && publishing->IsOpenedWebView()) {
        publishing->CloseWebView();
        return;
    }
    // Open popups take the key first, newest first; only an unhandled key reaches the state.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui && ui->TryHandlingEscapeByOpenedPopups()) return;
    // A tutorial waiting to show or showing keeps the key.
    if (ROOT_TutorialManager* tutorials = Reach<ROOT_TutorialManager>(); tutorials && tutorials->IsTutorialActive()) return;
    // The first profile must be named before anything else.
    if (const auto* naming = ui ? dynamic_cast<const NewProfilePopup*>(ui->newProfilePopup.Get()) : nullptr;
        naming && naming->EditingFirstProfile)
        return;
    // Until start-up has finished there is nothing the back key may leave (the splash among
    // others): a transition now would skip the rest of start-up.
    if (!GameLoaded) return;
    Root::StateManager* machine = StateManager();
    if (!machine || !machine->TransitionInformation()) return;
    // The entry tells the top state that the back key caused the transition, so it must be in
    // place before OnTransition. If it is not accepted, no transition starts.
    if (!machine->TransitionInformation()->AddSingleReadInformation("escapeClicked", 1)) return;
    machine->OnTransition();
}

void ROOT_MainManager::OpenApplicationStore() {
    engine::AddressOpener::Of(GetWorld()).Open(engine::AddressOpener::StoreLink(STORE_APPLICATION_ID));
}

void ROOT_MainManager::ShowUpdateDialog() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    if (!popup) {
        ROOT_DebugManager::LogError("ShowUpdateDialog: the UI manager has no confirmation popup");
        return;
    }
    // The popup may keep the callback longer than the app root lives, so the callback holds it
    // weakly and does nothing once it is gone.
    engine::Weak<ROOT_MainManager> self(this);
    popup->Open(
        [self] {
            if (ROOT_MainManager* main = self.Get()) {
                main->OpenApplicationStore();
                // No endless recursion: each call opens the popup and returns, and the next one
                // happens only on the next yes.
                main->ShowUpdateDialog();
            }
        },
        ROOT_LangManager::Translate("ui_app_update_title"), ROOT_LangManager::Translate("ui_app_update_message"),
        ROOT_LangManager::Translate("ui_app_update_yes"), engine::Sprite{}, true, true);
}

// False also stands for "cannot tell": no sheets, no scenes manager, no scene for the id, or no
// row for the scene. A caller must not read it as proof that the level has a gameplay document.
bool ROOT_MainManager::IsLevelML(const std::string& levelId) const {
    const LocationsSheet* locations = MainLocations();
    ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>();
    if (!locations || !scenes) return false;
    const std::string scene = scenes->GetSceneForContent(levelId);
    if (scene.empty()) return false;
    auto it = locations->rows.find(scene);
    if (it == locations->rows.end()) return false;
    return it->second.type == "ML" || StringExtension::IsBlank(it->second.gameplayDocument);
}

// For example "Waves", "3_cave" and "Enemies" give "Waves(3_cave)/Enemies".
std::string ROOT_MainManager::LevelSheetName(const std::string& docName, const std::string& levelName,
                                             const std::string& sheetName) {
    return docName + "(" + levelName + ")/" + sheetName;
}

// Each step builds on the one before: the hierarchy is made from the new main sheets, and the
// levels are checked after the mechanics have reloaded theirs. A stop halfway does not bring back
// what was already reloaded.
engine::Routine ROOT_MainManager::ReloadSheets() {
    co_await LoadLangSheets();
    co_await LoadMainSpreadSheet();
    if (!MainSpreadSheetReady()) {
        ROOT_DebugManager::PromptError("The main spreadsheet could not be reloaded.", false);
        co_return;
    }
    const LocationsSheet* locations = mainSpreadSheet->LocationsSheet();
    try {
        // When the constructor throws, the assignment never happens and the former hierarchy stays
        // in use. When it succeeds, the former one is destroyed, so pointers obtained from
        // Hierarchy() must not be kept across a reload.
        LevelsHierarchy = std::make_unique<ROOT_LevelsHierarchy>(
            *mainSpreadSheet->NavbarSheet(),
            [locations](const std::string& levelId) { return locations->FindSceneForContent(levelId); });
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError(e.what(), false);
        co_return;
    }
    for (Mechanics::MechanicsEnum type : Mechanics::MechanicsConnector::GetAvailableMechanicsKeys()) {
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(type);
        // Mechanics without a model or a main manager are passed over. The others reload one after
        // another, so all of them are done before the check below.
        if (Mechanics::IMainManager* main = model ? model->MainManager.Get() : nullptr) co_await main->ReloadSheets();
    }
    try {
        ValidateSheets();
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError(e.what(), false);
    }
}

float ROOT_MainManager::GetBundleNumberFromGameVersion(const std::string& versionString) {
    const size_t open = versionString.find('(');
    if (open == std::string::npos) return 0;
    const size_t close = versionString.find(')', open + 1);
    // In "1.2 (37)" the parentheses are at 4 and 7, so two characters are taken from position 5.
    // Without a closing one the rest of the text is used: "1.2 (37" gives 37 too.
    const std::string number = versionString.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    float value = 0;
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    // Checking ptr against the end is what rejects trailing characters; from_chars alone would
    // accept the 37 of "37b".
    return ec == std::errc() && ptr == end ? value : 0;
}

// False as well as long as the main spreadsheet has not been loaded.
bool ROOT_MainManager::IsGameIntroAvailable() const {
    const CutscenesSpreadSheet* cutscenes = mainSpreadSheet ? mainSpreadSheet->CutscenesSpreadSheet() : nullptr;
    return cutscenes && cutscenes->IsIntroAvailable();
}

bool ROOT_MainManager::IsGameOutroAvailable() const {
    const CutscenesSpreadSheet* cutscenes = mainSpreadSheet ? mainSpreadSheet->CutscenesSpreadSheet() : nullptr;
    return cutscenes && cutscenes->IsOutroAvailable();
}

// Joins the levels of every navigation row of the episode, in the order of the rows. The ids are
// copied into strings of their own, so the list stays valid when the sheets are reloaded. An
// unknown episode gives an empty list.
std::vector<std::string> ROOT_MainManager::EpisodeLevels(const std::string& episodeID) const {
    std::vector<std::string> levels;
    const NavbarSheet* navbars = mainSpreadSheet ? mainSpreadSheet->NavbarSheet() : nullptr;
    if (!navbars) return levels;
    for (const auto& entry : navbars->rows)
        if (entry.second.episode == episodeID)
            for (std::string_view id : entry.second.levels) levels.emplace_back(id);
    return levels;
}

// Before start-up has built the hierarchy every id is reported as missing, so false means
// "unknown" only after that.
bool ROOT_MainManager::EpisodeExists(const std::string& episodeID) const {
    if (!LevelsHierarchy) return false;
    for (const ROOT_Episode* episode : LevelsHierarchy->Episodes())
        if (episode->ID() == episodeID) return true;
    return false;
}

// Searches the chapters of all episodes by id, with the same answer of false while there is no
// hierarchy.
bool ROOT_MainManager::ChapterExists(const std::string& chapterID) const {
    if (!LevelsHierarchy) return false;
    for (const ROOT_Chapter* chapter : LevelsHierarchy->Chapters())
        if (chapter->ID() == chapterID) return true;
    return false;
}

}  // namespace Root
