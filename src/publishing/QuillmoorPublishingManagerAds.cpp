#include <string>
#include <utility>

#include "content/ROOT_AudioManager.h"
#include "content/ROOT_DownloadManager.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "publishing/qmsdk/AdManager.h"
#include "ui/ConfirmationPopup.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

bool Offline() {
    const ROOT_DownloadManager* downloads = Reach<ROOT_DownloadManager>();
    return downloads && downloads->NoConnectionDetected();
}

const StoryLevelSheetData* StoryRow(const std::string& levelId) {
    IAppRoot* app = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    const ROOT_StoryLevelsSheet* story = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
    if (!story || levelId.empty()) return nullptr;
    auto row = story->rows.find(std::string_view(levelId));
    return row == story->rows.end() ? nullptr : &row->second;
}

// The full-screen cover of the base scene that stands for the ad while it shows.
Popup* AdPlaceholder() {
    engine::GameObject* object = engine::World::Current().FindByName("AdPlaceholderPopup", true);
    return object ? object->GetComponent<Popup>() : nullptr;
}

}  // namespace

bool QuillmoorPublishingManager::AdsActivated() const { return QMADS && qmsdk::AdManager::isEnabled() && !Offline(); }

void QuillmoorPublishingManager::OnSummaryPopupClosed() {
    if (!AdsActivated()) return;
    // One ad at a time: a second summary while one shows would pause over the pause.
    if (adShowing_) return;
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const StoryLevelSheetData* row = launcher ? StoryRow(launcher->LevelID()) : nullptr;
    if (!row) return;
    if (!qmsdk::AdManager::isInterstitialAdReady(interstitialPlacementId)) return;
    const std::string episode = GetEpisode(*row);
    engine::Time& time = GetWorld().GetTime();
    timeScaleBeforeAd_ = time.TimeScale();
    time.SetTimeScale(0);
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->ToggleAudio(false);
    adShowing_ = true;
    adShown_ = StartWait();
    engine::Weak<QuillmoorPublishingManager> self(this);
    // The cover opens next frame: leaving the level closes every open popup in this one.
    EnqueueMainThreadAction([self] {
        QuillmoorPublishingManager* manager = self.Get();
        if (!manager || !manager->adShowing_) return;
        if (Popup* cover = AdPlaceholder()) cover->Open();
    });
    const qmsdk::KeyValueMap trackingData{
        {"level", std::string(row->number)}, {"episode", episode}, {"level_type", "regular"}, {"position", "after"}};
    const qmsdk::ResultCode result = qmsdk::AdManager::showInterstitialAd(
        interstitialPlacementId, &trackingData, [self](qmsdk::AdPresentationState state) {
            if (QuillmoorPublishingManager* manager = self.Get()) manager->OnInterstitialAdClosed(state);
        });
    // A show that failed will never close: the game gets its clock and sound back now.
    if (result != qmsdk::ResultCode::Success) RestoreAfterAd("the interstitial was not shown (" + qmsdk::Types::toHumanReadable(result) + ")");
}

void QuillmoorPublishingManager::OnInterstitialAdClosed(qmsdk::AdPresentationState) {
    engine::Weak<QuillmoorPublishingManager> self(this);
    EnqueueMainThreadAction([self] {
        if (QuillmoorPublishingManager* manager = self.Get()) manager->RestoreAfterAd("");
    });
}

void QuillmoorPublishingManager::UpdateAds() {
    if (!adShowing_) return;
    engine::Time& time = GetWorld().GetTime();
    if (WaitOver(adShown_, kAdCloseTimeoutSeconds)) {
        RestoreAfterAd("the interstitial did not close within 60 s");
        return;
    }
    // The game's own pauses set the clock again when they change (a popup closing as the
    // level is left): while the ad shows it stays stopped.
    if (time.TimeScale() != 0) time.SetTimeScale(0);
}

void QuillmoorPublishingManager::RestoreAfterAd(const std::string& why) {
    // A close that comes after the wait was given up finds nothing left to restore.
    if (!adShowing_) return;
    adShowing_ = false;
    if (!why.empty()) {
        ROOT_DebugManager::PromptWarning("Publishing: " + why + "; the game goes on");
        engine::Log::Warning("Publishing: " + why + "; the game goes on");
    }
    if (Popup* cover = AdPlaceholder(); cover && cover->isOpen) cover->Close();
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->ToggleAudio(true);
    GetWorld().GetTime().SetTimeScale(timeScaleBeforeAd_);
}

void QuillmoorPublishingManager::ShowOfflinePopup(std::function<void()> retryCallback, const std::string& confirmationLabelKey,
                                                  bool showOnTop) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    if (!popup) {
        ROOT_DebugManager::LogWarning("Publishing: no confirmation popup for the offline notice");
        return;
    }
    popup->Open(std::move(retryCallback), ROOT_LangManager::Translate("ui_download_error_header"),
                ROOT_LangManager::Translate("ui_download_error_noconnection"), ROOT_LangManager::Translate(confirmationLabelKey),
                engine::Sprite{}, showOnTop, showOnTop);
}

}  // namespace Root
