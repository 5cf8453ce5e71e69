#pragma once
#include <functional>
#include <map>
#include <string>

#include "core/MainThreadActions.h"
#include "core/StateManager.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Weak.h"
#include "progress/Difficulty.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

class ROOT_MainConfig;
class SplashScreenState;

// The app root: one component in scene "base" for the whole run. Its Start wires the core
// together and runs the start-up routine.
class ROOT_MainManager : public engine::Component {
public:
    struct Resolution {
        int width = 0, height = 0, refreshRate = 0;
    };

    // --- Class-wide; they outlive the component ---
    static inline engine::Weak<ROOT_MainConfig> Config;
    // A content to play directly after start-up; honoured only in debug mode.
    static inline std::string DebugLevel;
    static bool IsDuringDebugLevel() { return !DebugLevel.empty(); }
    static inline Difficulty DebugLevelDifficulty = Difficulty::Easy;
    static inline bool DebugSkipIntro = false, DebugSkipGameplay = false, DebugSkipOutro = false;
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
    // Export texts read by the minimal sheet loader, by "spreadsheet/sheet".
    const std::map<std::string, std::string>& LoadedSheetTexts() const { return sheetTexts_; }

    virtual std::string ConfigSceneName() const { return "config"; }
    virtual engine::Routine LoadMainSheets();
    virtual engine::Routine LoadMainSpreadSheet();
    virtual void InitChapters() {}
    void Start() override;
    // Saves the profile, when one exists.
    void OnApplicationQuit() override;
    virtual void InitializeMechanicsConnector();
    virtual engine::Routine CheckInternetConnection();
    virtual void InitNotifications() {}
    engine::Routine LoadLangSheets();
    // False, after a report, when the configuration scene lacks what start-up needs.
    bool InitConfigs();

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

    // Finishes once `time` seconds of real time have passed; at once for 0 or less.
    static engine::Routine WaitForRealSeconds(float time);

private:
    engine::Routine StartUp();
    engine::Routine FadeOutAndWait(float duration);
    // Stand-in for the scenes manager: loads a scene additively and waits for it.
    engine::Routine LoadSceneAndWait(std::string name);
    // Minimal sheet loader: reads the raw export texts of the given sheets, looking at the
    // requests every fourth frame. The sheet layer replaces it.
    engine::Routine ReadSheetTexts(std::vector<std::pair<std::string, std::string>> sheets, bool optional);
    void ReadBuildInfo();
    // Takes the continue-after-restart switch; the debug level is honoured only in debug mode.
    engine::Routine ResolveDebugLevel();

    engine::Weak<Root::StateManager> stateManager_;
    engine::Weak<SplashScreenState> splash_;
    std::map<std::string, std::string> sheetTexts_;
    bool configsInitialised_ = false;
};

}  // namespace Root
