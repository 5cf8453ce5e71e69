#include "publishing/QuillmoorPublishingManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "content/ROOT_DownloadManager.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/StoryLevelSheetData.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/published_sdks/PublishedSdks.h"
#include "progress/ROOT_PlayerProfile.h"
#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/QuillmoorSDK.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/LoadingDim.h"
#include "ui/ROOT_UIManager.h"

// The build's settings: the attribution key and the social page come from the CMake cache
// (GAME_ATTRIBUTION_DEVKEY, GAME_FACEBOOK_URL), never from the source.
#ifndef GAME_ATTRIBUTION_DEVKEY
#define GAME_ATTRIBUTION_DEVKEY ""
#endif
#ifndef GAME_FACEBOOK_URL
#define GAME_FACEBOOK_URL ""
#endif

namespace Root {

namespace {

LoadingDim* Dim() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? ui->loadingDim.Get() : nullptr;
}

bool NoConnection() {
    const ROOT_DownloadManager* downloads = Reach<ROOT_DownloadManager>();
    return downloads && downloads->NoConnectionDetected();
}

// The developer key is 22 letters and digits; anything else is no key.
bool IsDevKey(const std::string& key) {
    if (key.size() != 22) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

}  // namespace

QuillmoorPublishingManager::QuillmoorPublishingManager() = default;
QuillmoorPublishingManager::~QuillmoorPublishingManager() = default;

const std::string& QuillmoorPublishingManager::ATTRIBUTION_DEVKEY() {
    static const std::string key = GAME_ATTRIBUTION_DEVKEY;
    return key;
}

const std::string& QuillmoorPublishingManager::FACEBOOK_URL() {
    static const std::string address = GAME_FACEBOOK_URL;
    return address;
}

bool QuillmoorPublishingManager::ShowSupportButton() const { return CONSTANTS::PRIVACY_POLICY_ACCEPTED(); }

void QuillmoorPublishingManager::Init() {
    // The services start once per run.
    if (isInitializing) return;
    isInitializing = true;
    InitializeQMSDK();
}

void QuillmoorPublishingManager::InitializeQMSDK() {
    if (LoadingDim* dim = Dim()) dim->SetActive(true, "");
    PrepareQMSDKConfig();
    initializeAsked_ = StartWait();
    // Without the library the SDK would never answer: no need to wait for it.
    if (!qmsdk::QuillmoorSDK::isAvailable()) {
        OnInitializeFailed("the publisher's SDK library is missing");
        return;
    }
    try {
        qmsdk::QuillmoorSDK::initialize(*_qmsdkConfig);
    } catch (const std::exception& e) {
        OnInitializeFailed(std::string("the SDK's initialise failed: ") + e.what());
    } catch (...) {
        OnInitializeFailed("the SDK's initialise failed");
    }
}

void QuillmoorPublishingManager::PrepareQMSDKConfig() {
    _qmsdkConfig = std::make_unique<qmsdk::Config>();
    // The SDK cannot say whether its ads are on before it is initialised (it answers no):
    // asking it here would switch ads off for good. The build's switch and the connection decide.
    _qmsdkConfig->ads.enabled = QMADS && !NoConnection();
    // The binding calls back through its dispatcher on the main thread; a component gone by
    // then is not called.
    engine::Weak<QuillmoorPublishingManager> self(this);
    _qmsdkConfig->onInitialized = [self] {
        if (QuillmoorPublishingManager* manager = self.Get()) manager->OnQMSDKInitialized();
    };
    if (detailedLogging) {
        _qmsdkConfig->logLevel = qmsdk::LogLevel::All;
        _qmsdkConfig->debugMode = true;
    }
}

void QuillmoorPublishingManager::OnInitializeFailed(const std::string& why) {
    if (initializeAnswered_) return;
    initializeAnswered_ = true;
    servicesAvailable_ = false;
    ROOT_DebugManager::PromptWarning("Publishing: " + why + "; the game goes on without the publisher's services");
    engine::Log::Warning("Publishing: " + why + "; the game goes on without the publisher's services");
    if (LoadingDim* dim = Dim()) dim->SetActive(false, "");
}

void QuillmoorPublishingManager::OnQMSDKInitialized() {
    engine::Log::Info("QMSDK initialized callback.");
    // An answer after the wait was given up: the game already went on without services.
    if (initializeAnswered_) {
        engine::Log::Warning("Publishing: the SDK answered after start-up had gone on without it; ignored");
        return;
    }
    initializeAnswered_ = true;
    servicesAvailable_ = true;
    AcceptPartnerNetworksGDPR();
    SubscribeToEvents();
    InitAttributionSdk();
    InitializeCrashReporting();
    SendAppOpened();
    if (LoadingDim* dim = Dim()) dim->SetActive(false, "");
}

void QuillmoorPublishingManager::AcceptPartnerNetworksGDPR() {
    if (!QMADS) return;
    // The networks hear the player's own answer to the privacy popup, never a blanket yes.
    const std::string consent = CONSTANTS::PRIVACY_POLICY_ACCEPTED() ? "true" : "false";
    const std::string optedIn = consent == "true" ? "opted_in" : "opted_out";
    engine::World& world = GetWorld();
    using engine::MediationConsent;
    MediationConsent::Set(world, "network1", "gdpr.consent", consent);
    MediationConsent::Set(world, "network1", "privacy.consent", consent);
    MediationConsent::Set(world, "network2", "consent_status", optedIn);
    MediationConsent::Set(world, "network2", "consent_message_version", "1.0.0");
    MediationConsent::Set(world, "network3", "consent", consent);
    MediationConsent::Set(world, "network3", "do_not_sell", "true");
    // No consent strings exist in this build, and placeholders are never passed on.
    MediationConsent::Set(world, "network4", "gdpr_consent", consent);
    MediationConsent::Set(world, "network5", "user_consent", consent);
    MediationConsent::Set(world, "network5", "do_not_sell", "true");
}

void QuillmoorPublishingManager::SendAppOpened() { engine::AttributionSdk::SendEvent(GetWorld(), "app_opened", {}); }

void QuillmoorPublishingManager::CloseWebView() {
    qmsdk::QuillmoorSDK::closeActiveWebView();
    _isOpenedWebView = false;
}

void QuillmoorPublishingManager::SubscribeToEvents() {
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (!hub) {
        ROOT_DebugManager::LogWarning("Publishing: no event hub to subscribe to");
        return;
    }
    // In the order of the handlers' table; the analytics, promotion and rate-us handlers
    // are added between these lines by their own files.
    // BEGIN events subscriptions
    hub->ContentLoaded.Add(this, [this](const std::string& contentId) { OnContentLoaded(contentId); });
    hub->MapLoaded.Add(this, [this] { OnMapLoaded(); });
    hub->MainMenuLoaded.Add(this, [this] { OnMainMenuLoaded(); });
    hub->CreditsStarted.Add(this, [this](bool onGameEnd, bool standalone) { OnCreditsStarted(onGameEnd, standalone); });
    hub->CreditsFinished.Add(this, [this](bool standalone) { OnCreditsFinished(standalone); });
    hub->PlayerProfileSelected.Add(this, [this](const std::string& name) { SendPlayerName(name); });
    hub->PlayingCutsceneIsolated.Add(this, [this](const std::string& level, ROOT_TimelineData* timeline) {
        OnPlayingCutsceneIsolated(level, timeline);
    });
    hub->TimelineFinished.Add(this, [this](ROOT_TimelineData* timeline, bool lastStepSkipped) { OnTimelineFinished(timeline, lastStepSkipped); });
    hub->TimelineSkipped.Add(this, [this](ROOT_TimelineData* timeline) { OnTimelineSkipped(timeline); });
    hub->TutorialFinished.Add(this, [this](bool skipped) { OnTutorialFinished(skipped); });
    hub->LevelStarted.Add(this, [this](const std::string& levelId) { OnLevelStarted(levelId); });
    hub->LevelEnded.Add(this, [this](const std::string& levelId) { OnLevelFinished(levelId); });
    // A level left from its summary for the map ends without LevelEnded: its finish counts
    // instead (OnLevelFinished takes one end per play).
    hub->LevelFinished.Add(this, [this](const std::string& levelId) { OnLevelFinished(levelId); });
    hub->AchievementUnlocked.Add(this, [this](Achievement* achievement) { OnAchievementUnlocked(achievement); });
    hub->LanguageChanged.Add(this, [this](CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
        SendSetLanguage(oldLanguage, newLanguage);
    });
    hub->CollectiblePurchased.Add(this, [this](Collectible* collectible, bool allPurchased, const std::string& scene) {
        OnCollectiblePurchased(collectible, allPurchased, scene);
    });
    hub->HowToPlayClicked.Add(this, [this] { SendHowToPlayClicked(); });
    hub->DownloadPopupClosed.Add(this, [this](const std::string& popupType, const std::string& connectionType, bool canceled) {
        OnDownloadPopupClosed(popupType, connectionType, canceled);
    });
    // END events subscriptions
    hub->SummaryPopupClosed.Add(this, [this] { OnSummaryPopupClosed(); });
    hub->NavbarScoreAnimationEnd.Add(this, [this](const std::string& levelId) { OnNavbarScoreAnimationEnd(levelId); });
}

void QuillmoorPublishingManager::InitAttributionSdk() {
    // The stand-in attribution SDK has no scene script: it is always there. A build without
    // a valid key skips it and says so.
    const std::string& key = ATTRIBUTION_DEVKEY();
    if (!IsDevKey(key)) {
        ROOT_DebugManager::PromptWarning(key.empty() ? "Publishing: this build has no attribution key (GAME_ATTRIBUTION_DEVKEY); attribution is off"
                                                     : "Publishing: the build's attribution key is not 22 letters and digits; attribution is off");
        return;
    }
    engine::AttributionSdk::Init(GetWorld(), key, "");
    engine::AttributionSdk::Start(GetWorld());
}

void QuillmoorPublishingManager::InitializeCrashReporting() {
    engine::World& world = GetWorld();
    const auto status = engine::CrashReporter::CheckDependencies(world);
    // The check's continuation runs on the main thread, through the queue.
    engine::Weak<QuillmoorPublishingManager> self(this);
    EnqueueMainThreadAction([self, status] {
        QuillmoorPublishingManager* manager = self.Get();
        if (!manager) return;
        manager->dependencyStatus = status == engine::CrashReporter::DependencyStatus::Available ? DependencyStatus::Available
                                                                                                 : DependencyStatus::UnavailableOther;
        if (manager->dependencyStatus != DependencyStatus::Available) return;
        if (manager->sendTestCrashEventsOnInit) manager->PerformCrashActions();
    });
}

void QuillmoorPublishingManager::PerformCrashActions() {
#ifdef NDEBUG
    // A release build never sends test crashes, whatever the scene says.
    ROOT_DebugManager::LogWarning("Publishing: test crash events exist only in debug builds");
#else
    WriteCustomLog("This is a log message.");
    SetCustomKey("MyKey", "TheValue");
    SetUserID("SomeUserId");
    LogCaughtException();
    ThrowUncaughtException();
#endif
}

void QuillmoorPublishingManager::WriteCustomLog(const std::string& text) { engine::CrashReporter::Log(GetWorld(), text); }

void QuillmoorPublishingManager::SetCustomKey(const std::string& key, const std::string& value) {
    engine::CrashReporter::SetCustomKey(GetWorld(), key, value);
}

void QuillmoorPublishingManager::SetUserID(const std::string& id) { engine::CrashReporter::SetUserId(GetWorld(), id); }

void QuillmoorPublishingManager::LogCaughtException() {
    try {
        throw std::runtime_error("This exception should be caught");
    } catch (const std::exception& e) {
        engine::CrashReporter::RecordException(GetWorld(), e.what(), false);
    }
}

void QuillmoorPublishingManager::ThrowUncaughtException() {
#ifdef NDEBUG
    ROOT_DebugManager::LogWarning("Publishing: the test crash exists only in debug builds");
#else
    // Raised from a main-thread action: the engine reports it, the crash reporter records it.
    engine::CrashReporter::RecordException(GetWorld(), "Uncaught exception created from UI.", true);
    throw std::runtime_error("Uncaught exception created from UI.");
#endif
}

void QuillmoorPublishingManager::OnNavbarScoreAnimationEnd(const std::string& levelId) {
    if (levelId.empty()) return;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    ROOT_NavbarPopup* navbar = Reach<ROOT_NavbarPopup>();
    if (!profile || !navbar) return;
    const std::string next = profile->GetNextLevel(levelId);
    if (next.empty()) return;
    if (navbar->GetPageFromLevelID(next) != navbar->GetPageFromLevelID(levelId)) navbar->SetPageFromLevelName(next);
}

std::string QuillmoorPublishingManager::GetEpisode(const StoryLevelSheetData& levelSheetData) const {
    int position = levelSheetData.levelNumber;
    IAppRoot* app = Reach<IAppRoot>();
    const std::string level(levelSheetData.level);
    if (app && app->IsLevelML(level)) {
        // A mystery-location level counts in the episode of the level before it.
        const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
        const std::string previous = profile ? profile->GetPreviousLevel(level) : std::string();
        const ROOT_MainSpreadSheet* sheets = app->MainSpreadSheet();
        const ROOT_StoryLevelsSheet* story = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
        auto row = story && !previous.empty() ? story->rows.find(std::string_view(previous)) : decltype(story->rows.end()){};
        if (story && !previous.empty() && row != story->rows.end()) position = row->second.levelNumber;
    }
    // A setting of 0 or less would divide by nothing: one episode then.
    const int perEpisode = levelsPerEpisode > 0 ? levelsPerEpisode : 1;
    return std::to_string((position + perEpisode - 1) / perEpisode);
}

double QuillmoorPublishingManager::SdkNow() const {
    if (sdkClock) return sdkClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QuillmoorPublishingManager::WaitStart QuillmoorPublishingManager::StartWait() const {
    return {SdkNow(), GetWorld().GetTime().RealTime()};
}

bool QuillmoorPublishingManager::WaitOver(const WaitStart& start, double seconds) const {
    const double wall = SdkNow() - start.wall;
    if (!GetWorld().IsHeadless()) return wall >= seconds;
    const double run = GetWorld().GetTime().RealTime() - start.run;
    return run >= seconds && wall >= std::min(seconds, kHeadlessWallFloorSeconds);
}

void QuillmoorPublishingManager::EnqueueMainThreadAction(std::function<void()> action) {
    std::lock_guard<std::mutex> guard(mainThreadActions.lock);
    mainThreadActions.actions.push_back(std::move(action));
}

void QuillmoorPublishingManager::Update() {
    // Start-up that never hears back gives up after the wait and goes on without services.
    if (isInitializing && !initializeAnswered_ && WaitOver(initializeAsked_, kInitializeTimeoutSeconds))
        OnInitializeFailed("the SDK did not answer its initialise within 10 s");
    UpdateAds();
    // One action a frame. It is taken out under the lock and run outside it, so an action
    // that queues another does not wait on itself.
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> guard(mainThreadActions.lock);
        if (mainThreadActions.actions.empty()) return;
        action = std::move(mainThreadActions.actions.front());
        mainThreadActions.actions.pop_front();
    }
    if (action) action();
}

}  // namespace Root
