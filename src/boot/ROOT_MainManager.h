#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IAppRoot.h"
#include "core/MainThreadActions.h"
#include "core/StateManager.h"
#include "boot/AchievementsHost.h"
#include "boot/AudioWiring.h"
#include "boot/ContentHost.h"
#include "boot/DebugStart.h"
#include "boot/SlotPreparationHost.h"
#include "mechanics/gameplay/StoryGameplay.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "core/Difficulty.h"
#include "ui/DownloadViews.h"
#include "ui/ROOT_UIManager.h"
#include "core/Services.h"

namespace Root {

class DictionarySheet;
class ROOT_AssetBundlesManager;
class ROOT_LevelsHierarchy;
class ROOT_MainConfig;
class ROOT_MainSpreadSheet;
class SplashScreenState;

// The app root: one component in scene "base" for the whole run. Its Start wires the core
// together and runs the start-up routine.
class ROOT_MainManager : public engine::Component, public IAppRoot {
public:
    struct Resolution {
        int width = 0, height = 0, refreshRate = 0;
    };

    ROOT_MainManager();
    ~ROOT_MainManager() override;

    static inline const std::string SPLIT_LOCATION_NAME_PATTERN = R"(\A(\d+)_(.+)\Z)";
    static inline const std::string GAME_VERSION_KEY = "currentGameVersion";

    // --- Start-up progress; flags only move forward ---
    bool transitionToAdditionalSceneActive = false;
    Resolution OriginalResolution;
    bool MainSheetsLoaded = false;
    bool IsLoadingScene = false;
    bool ManagersLoaded = false;
    bool GameLoaded = false;
    bool InitialDownloadDone = false;
    std::string BuildVersion;  // from the packaged "Settings/BuildInfo.json"

    // Set up with the scene; the app root never fills it.
    engine::Weak<Root::MainThreadActions> mainThreadActions;
    Root::MainThreadActions* MainThreadActions() const { return mainThreadActions.Get(); }

    Root::StateManager* StateManager() const { return stateManager_.Get(); }
    Root::StateManager* MainStateMachine() const override { return StateManager(); }

    // --- Data that start-up leaves behind ---
    ROOT_MainSpreadSheet* MainSpreadSheet() const override { return mainSpreadSheet.get(); }
    bool MainSpreadSheetReady() const override;
    bool AreMainSheetsLoaded() const override { return MainSheetsLoaded; }
    engine::Component& RoutineHost() override { return *this; }
    bool EpisodeExists(const std::string& episodeID) const override;
    bool ChapterExists(const std::string& chapterID) const override;
    std::unique_ptr<ROOT_MainSpreadSheet> mainSpreadSheet;
    std::unique_ptr<DictionarySheet> ProjectLangSheet;
    std::unique_ptr<DictionarySheet> CommonLangSheet;
    std::unique_ptr<ROOT_LevelsHierarchy> LevelsHierarchy;
    // The message that ended start-up; empty while it goes on or once it has finished.
    const std::string& StartUpError() const { return startUpError_; }

    std::string ConfigSceneName() const override { return "config"; }
    bool LoadingScene() const override { return IsLoadingScene; }
    virtual engine::Routine LoadMainSheets();
    virtual engine::Routine LoadMainSpreadSheet();
    virtual void InitChapters() {}
    void Start() override;
    // Saves the profile, when one exists and start-up did not fail.
    void OnApplicationQuit() override;
    virtual void InitializeMechanicsConnector();
    virtual void CreateNewPlayerProfile();
    virtual engine::Routine CheckInternetConnection();
    virtual void InitNotifications() {}
    virtual void InitManagers();
    engine::Routine LoadLangSheets() override;
    // False, after ending start-up, when the configuration scene lacks what start-up needs.
    bool InitConfigs();
    // Story levels against navigation pages, both ways; throws "Levels validation error.".
    void ValidateSheets();
    // Creates and selects the profile once; later calls do nothing.
    void PreparePlayerProfile();
    // Waits for the language reload, then builds the tutorials anew.
    static engine::Routine ReloadTutorials();
    // The app's transition: the top state chooses the next one.
    void OnTransition();

    // --- Playing content (routines run on the app root) ---
    void TryPlayLevel(const std::string& level) override;
    void PlayCurrentLevel() override;
    std::string CurrentLevel() const override;
    virtual void Play(const std::string& levelId, Difficulty difficulty, bool onSkipIntro);
    // Every app state is replaced by the level state of this content.
    engine::Routine PlayLevel(std::string levelId);
    // The level state of this content goes over the current states.
    engine::Routine PushLevel(std::string levelId);
    void ReplayContent() override;
    void ReplayDebugLevel();
    // Plays DebugLevel() with its difficulty and skip switches; the level state is the only state.
    engine::Routine PlayDebugLevel();

    // The game cutscenes, each as the only application state.
    void PlayGameIntro() override;
    void PlayGameOutro() override;
    void PlayGameCredits() override;

    // --- Loading and clearing ---
    virtual engine::Routine LoadLocation(std::string contentId);
    virtual engine::Routine ClearBeforeLoad(bool withScenesUnload);
    // What the main menu and the map do on entry: save the profile, clear the last content (all
    // of it unless the main scene stays), forget the cutscene to continue, load the main scene
    // and announce that no content is loaded.
    engine::Routine EnterMainScene();
    void ClearBeforePlay();

    // --- Screens ---
    void LoadMainMenu() override;
    void LoadMap() override;
    bool IsDuringMainMenu() const;
    bool IsDuringMap() const override;
    std::string BuildVersionText() const override { return BuildVersion; }
    std::pair<int, int> StartResolution() const override { return {OriginalResolution.width, OriginalResolution.height}; }
    bool CameFromGameplay() const override;
    const ROOT_LevelsHierarchy* Hierarchy() const override { return LevelsHierarchy.get(); }
    // The additional screens, behind a fade; one change at a time (transitionToAdditionalSceneActive).
    void LoadCollectibles() override;
    void LoadStoryAchievements() override;
    void PopWithFadeOut() override;
    void ResetTransitionToAdditionalScene() { transitionToAdditionalSceneActive = false; }
    // The back key's one entry; the player's controller calls it.
    void EscapeContent() override;

    // --- Data ---
    // Reads every spreadsheet again while the game runs, then checks the levels; the profile
    // is kept. A failed check is reported and ends the reload.
    engine::Routine ReloadSheets() override;
    std::string PlayingDebugLevel() const override { return Service<DebugStart>().level; }
    // The number in the first parentheses of a version text ("1.2 (37)" gives 37); 0 otherwise.
    static float GetBundleNumberFromGameVersion(const std::string& versionString);

    // --- Store ---
    // The game's own entry in the platform's store (a setting of the build).
    static inline const std::string STORE_APPLICATION_ID = "org.storygame.village";
    void OpenApplicationStore();
    // The question that cannot be left: its yes opens the store entry and asks again.
    void ShowUpdateDialog();
    // The content's location has the type "ML" or no gameplay document.
    bool IsLevelML(const std::string& levelId) const override;
    // The cutscenes document has an intro (an outro) with at least one row.
    bool IsGameIntroAvailable() const override;
    bool IsGameOutroAvailable() const override;
    std::vector<std::string> EpisodeLevels(const std::string& episodeID) const override;
    // "doc(level)/sheet": the sheet path of a level's own document.
    static std::string LevelSheetName(const std::string& docName, const std::string& levelName, const std::string& sheetName);

    // --- Fade transitions of the application machine ---
    template <class T>
    engine::Routine TransitionToStateWithFadeOut(bool replace, float duration, std::function<void()> callback) {
        co_await FadeOutAndWait(duration);
        if (replace) StateManager()->Replace<T>(false);
        else StateManager()->Push<T>(false);
        if (callback) callback();
    }
    engine::Routine CoPopWithFadeOut(float duration, std::function<void()> callback);

    // "12_name" gives 12; any other name gives -1.
    static void SplitLocationName(const std::string& location, int& locationNo);
    // "{0}_{1}"; empty for a negative number or an empty name.
    static std::string MergeLevelID(int locationNo, const std::string& levelName);

    // Loads the scene that holds the app root, alone. When it cannot be loaded or holds no
    // ROOT_MainManager, start-up fails as it does later on: see ReportStartUpFailure.
    static void LoadBaseScene(engine::World& world, const std::string& name);
    // The one way start-up ends on an error: logged (to the run's CSV log too), shown in a
    // window; a headless run quits with status 1, a windowed one keeps the window until the
    // player closes it and then ends with 1.
    static void ReportStartUpFailure(engine::World& world, const std::string& message);

    // Finishes once `time` seconds of real time have passed; at once for 0 or less.
    static engine::Routine WaitForRealSeconds(float time);

private:
    engine::Routine StartUp();
    // The base bundles, behind the loading dim, when either is missing or the build changed;
    // the build's version is stored afterwards.
    engine::Routine DownloadBaseBundles(ROOT_AssetBundlesManager* bundles, std::string storedVersion);
    engine::Routine FadeOutAndWait(float duration);
    // True, with a report, for an id that names no content.
    static bool RefuseContent(const std::string& contentId);
    // Stand-in for the scenes manager: loads a scene additively and waits for it; a scene
    // that cannot be loaded ends start-up.
    // Through the scenes manager; a scene that does not load stops the start-up.
    engine::Routine LoadConfigSceneAndWait();
    engine::Routine LoadSpawnedObjectsSceneAndWait();
    void ReadBuildInfo();
    // Hands the loaded story levels and locations to player progress.
    void PublishStoryLevels();
    // Ends start-up for good (ReportStartUpFailure); the run then never saves the profile.
    void StartUpFailed(const std::string& message);
    // Takes the continue-after-restart switch; the debug level is honoured only in debug mode.
    engine::Routine ResolveDebugLevel();

    ContentHost contentHost_;
    AudioWiring audioWiring_;
    StoryGameplay storyGameplay_;
    // What the lower folders reach above them, provided to this manager's world while it lives.
    AchievementsHost achievementsHost_;
    SlotPreparationHost slotPreparation_;
    DownloadViews downloadViews_;
    engine::Weak<Root::StateManager> stateManager_;
    engine::Weak<SplashScreenState> splash_;
    bool configsInitialised_ = false;
    std::string startUpError_;
};

}  // namespace Root
