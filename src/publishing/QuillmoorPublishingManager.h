#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/IPublishingManager.h"
#include "core/LinkButtonParams.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "publishing/CrosspromotionData.h"

namespace engine {
class GameObject;
}  // namespace engine

#include "publishing/qmsdk/Types.h"

namespace qmsdk {
class Config;
}  // namespace qmsdk
#include "publishing/qmsdk/Level.h"

namespace Root {

class Achievement;
class Button;
class Collectible;
class ROOT_TimelineData;
class StoryLevelSheetData;

// The publisher's build: drives the publisher's native SDK (through qmsdk) and the published
// attribution, crash-reporting and ad-mediation SDKs. Start-up waits for the player's
// consent (the privacy popup) and runs once per run; everything else it learns from the hub.
class QuillmoorPublishingManager : public IPublishingManager {
public:
    QuillmoorPublishingManager();
    ~QuillmoorPublishingManager() override;

    // --- Settings (set in the scene) ---
    bool QMADS = false;  // ads and partner consent are on in this build
    bool detailedLogging = false;
    std::string interstitialPlacementId = "interstitial_default";
    std::int32_t levelsPerEpisode = 10;
    std::vector<LinkButtonParams> privacyPolicyParams;
    std::vector<std::string> rateLevels;  // level numbers or level ids
    // Honoured only in debug builds: a release build never raises the test crash.
    bool sendTestCrashEventsOnInit = false;
    engine::Weak<engine::GameObject> crosspromotionButtonPrefab;
    std::vector<CrosspromotionData> crosspromotionDatas;
    std::string _lastLevel;  // empty: no limit

    static constexpr const char* ratePopupShownKeyPrefix = "RatePopupShown_";
    // Settings of the build, not of the source: see the attribution key's CMake cache variable.
    static const std::string& ATTRIBUTION_DEVKEY();
    static const std::string& FACEBOOK_URL();

    // --- IPublishingManager ---
    bool IsShowingExternalPopup() const override { return isAdVisible; }
    bool IsLimitedLevels() const override { return !_lastLevel.empty(); }
    std::string LastLevel() const override { return _lastLevel; }
    bool ShowServicesButton() const override { return true; }
    bool IfRequirePrivacyPolicy() const override { return true; }
    bool ShowSupportButton() const override;
    bool AllowLanguageButton() const override { return true; }
    std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const override { return privacyPolicyParams; }
    void Init() override;
    bool ShowFacebookButton() const override { return true; }
    void OnTrackerInitialized() override {}
    // Closes the SDK's web view and clears the flag (defined with start-up: the interface
    // needs it in every build).
    void CloseWebView() override;
    bool IsOpenedWebView() const override { return _isOpenedWebView; }

    // --- Start-up and consent ---
    void PrepareQMSDKConfig();
    void InitializeQMSDK();
    void AcceptPartnerNetworksGDPR();
    void SubscribeToEvents();
    void InitAttributionSdk();
    void InitializeCrashReporting();
    void PerformCrashActions();
    void WriteCustomLog(const std::string& text);
    void SetCustomKey(const std::string& key, const std::string& value);
    void SetUserID(const std::string& id);
    void LogCaughtException();
    void ThrowUncaughtException();
    // The attribution SDK's conversion and attribution callbacks: nothing to do.
    void onConversionDataSuccess(const std::string&) {}
    void onConversionDataFail(const std::string&) {}
    void onAppOpenAttribution(const std::string&) {}
    void onAppOpenAttributionFailure(const std::string&) {}

    void OnNavbarScoreAnimationEnd(const std::string& levelId);
    // The episode of a story level as decimal text ("1" for positions 1 to levelsPerEpisode).
    std::string GetEpisode(const StoryLevelSheetData& levelSheetData) const;

    // Safe from any thread; the actions run one per frame, in order, on the main thread.
    void EnqueueMainThreadAction(std::function<void()> action);
    void Update() override;

    // --- Run-time state ---
    bool isInitializing = false;  // Init has run; never cleared
    std::unique_ptr<qmsdk::Config> _qmsdkConfig;
    enum class DependencyStatus { Available, UnavailableOther };
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool isAdVisible = false;  // no flow sets it
    bool _isOpenedWebView = false;
    std::string _lastContentID;
    std::vector<engine::Weak<Button>> crosspromotionButtons;
    std::shared_ptr<void> reviewManager;  // the store's review client, made on first use
    std::set<std::string> _preClearRatedLevels;

    // How long start-up waits for the SDK before the game goes on without services.
    static constexpr double kInitializeTimeoutSeconds = 10;
    // The SDK keeps the time of the wall: the waits for its answers read this clock, in seconds;
    // empty is the wall clock. A headless run's frames are its seconds, as its script's waits
    // are, so there a wait counts the world's own clock, and lasts at least
    // kHeadlessWallFloorSeconds of this one too: frames that outpace the wall do not give up on
    // an SDK that is still answering (the stand-in's slowest own answer takes 2 s).
    std::function<double()> sdkClock;
    static constexpr double kHeadlessWallFloorSeconds = 2;
    // Whether the services came up (false before, and after a failed or timed-out start-up).
    bool ServicesAvailable() const { return servicesAvailable_; }

    // --- Ads ---
    // QMADS, the SDK's ads and a connection, asked anew at each use.
    bool AdsActivated() const;
    void OnSummaryPopupClosed();
    void OnInterstitialAdClosed(qmsdk::AdPresentationState state);
    void ShowOfflinePopup(std::function<void()> retryCallback, const std::string& confirmationLabelKey, bool showOnTop);
    // An ad that neither closes nor fails within this many real seconds gives the game back.
    static constexpr double kAdCloseTimeoutSeconds = 60;
    bool IsInterstitialShowing() const { return adShowing_; }

    // --- Analytics, promotions, cross-promotion and rate-us (added beside, in their own files) ---
    // The overrides of HandleServicesButtonClick, OpenSupport and OpenFacebook, and the
    // handlers subscribed in SubscribeToEvents, are declared here.
    // BEGIN events block
    // Analytics values in the order they are sent.
    using AnalyticsValues = std::vector<std::pair<std::string, std::string>>;
    // Sends one analytics event to the attribution SDK.
    void SendAnalyticsEvent(const std::string& eventName, const AnalyticsValues& values = {});

    // --- Analytics: hub handlers ---
    void OnDownloadPopupClosed(const std::string& popupType, const std::string& connectionType, bool canceled);
    void SendHowToPlayClicked();
    void SendSetLanguage(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage);
    // The profile's name is what the player typed: it never leaves the device.
    void SendPlayerName(const std::string& profileName);
    void OnPlayingCutsceneIsolated(const std::string& levelName, ROOT_TimelineData* timeline);
    void OnTutorialFinished(bool skipped);
    void OnAchievementUnlocked(Achievement* achievement);
    void OnCollectiblePurchased(Collectible* collectible, bool allPurchased, const std::string& sceneName);
    void OnLevelStarted(const std::string& levelId);
    // LevelEnded may come more than once for one play (exit, soft fail, hard fail): the level's
    // events and its promotion go once per LevelStarted.
    void OnLevelFinished(const std::string& levelId);
    void OnTimelineFinished(ROOT_TimelineData* timeline, bool lastStepSkipped);
    void OnTimelineSkipped(ROOT_TimelineData* timeline);

    // --- Analytics: steps ---
    void OnNormalLevelStarted(const std::string& episode, const std::string& levelNumber, const std::string& type);
    void OnCutsceneLevelStarted(const std::string& episode, const std::string& levelNumber);
    void OnNormalLevelFinished(const std::string& episode, const std::string& levelNumber);
    void OnCutsceneLevelFinished(const std::string& episode, const std::string& levelNumber);
    void HandleStoryEvent(ROOT_TimelineData* timeline, int stepNumber, bool ifSkipped);
    // The level's row in the story-levels sheet; false (row null) when it has none.
    bool TryGetLevelSheetData(const std::string& levelName, const StoryLevelSheetData*& row) const;
    void PrepareContentCutsceneEventData(const std::string& contentID, const std::string& position, bool skipped, int step);
    void SendCutsceneEvent(const std::string& episode, const std::string& levelNumber, const std::string& position,
                           bool skipped, int storyStep, const std::string& eventName);
    // "before" for the game intro and outro and a running level's intro; "after" otherwise.
    std::string GetCutscenePosition(const std::string& contentID) const;

    // --- Promotions, cross-promotion and rate-us ---
    void OnContentLoaded(const std::string& contentId);
    void OnMainMenuLoaded();
    void OnCreditsStarted(bool gameEndCredits, bool isStandalone);
    void OnCreditsFinished(bool isStandalone);
    void OnMapLoaded();
    void HandleServicesButtonClick() override;
    void OpenSupport() override;
    void OpenFacebook() override;
    void OpenQMFWPage();
    engine::Routine TryOpenQMFWApp();
    void OnPromotionClosed();
    // The level a level end promotes: (episode, number within the episode, Story) for a story
    // level, (episode, number, Challenge) for a mystery-location one; none when either text
    // is not an unsigned number.
    static std::optional<qmsdk::Level> LevelEndPromotionLevel(const std::string& episode, const std::string& levelNumber,
                                                              bool mysteryLocation, std::int32_t levelsPerEpisode);
    void EnforceLevelEndPromotion(const std::string& episode, const std::string& levelNumber, bool won, bool mysteryLocation);
    void CreateCrosspromotionButtons();
    void ToggleCrosspromotionButton(bool value);
    void CheckCrosspromotionButtonsConditions();
    Button* GetCrosspromotionButton(Root::CrosspromotionGameName gameName) const;
    const CrosspromotionData* GetCrosspromotionDataByButtonName(const std::string& buttonName) const;
    bool IsCrosspromotedGameInstalled(const std::string& packageName, const std::string& openURL) const;
    void OnCrosspromotionClicked(Button* button);
    void OnCloseCrosspromotion(Button* button);
    engine::Routine ShowRateUs();
    void OnPrePrefsCleared();
    void OnPostPrefsCleared();
    // The companion app's package id: a setting of the build.
    static const std::string& QMFW_APP_PACKAGE();

private:
    // Which level's play has sent its start and not yet its end; empty between plays.
    std::string levelPlaying_;

public:
    // END events block

private:
    void OnQMSDKInitialized();
    void OnInitializeFailed(const std::string& why);
    // The first analytics event, sent by start-up itself (defined with start-up).
    void SendAppOpened();
    void UpdateAds();
    // Gives the clock (at its scale before the ad) and the audio back; once per ad.
    void RestoreAfterAd(const std::string& why);

    // The queue object is its own lock.
    struct ActionQueue {
        std::mutex lock;
        std::deque<std::function<void()>> actions;
    };
    ActionQueue mainThreadActions;
    bool servicesAvailable_ = false;
    bool initializeAnswered_ = false;
    double SdkNow() const;
    // When a wait for the SDK began, on both clocks.
    struct WaitStart {
        double wall = 0;  // SdkNow
        double run = 0;   // the world's unscaled clock
    };
    WaitStart StartWait() const;
    bool WaitOver(const WaitStart& start, double seconds) const;
    WaitStart initializeAsked_;
    bool adShowing_ = false;
    float timeScaleBeforeAd_ = 1;
    WaitStart adShown_;
};

}  // namespace Root
