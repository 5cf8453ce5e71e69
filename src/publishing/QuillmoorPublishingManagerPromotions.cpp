/*
 * Opens promotion pages, the companion app, the store review and the buttons that advertise other
 * games. Progress in the game is passed to the SDK as promotion events, while pages the player
 * asks for go through a web view, with _isOpenedWebView true from the request until the close
 * callback or a failed result. Returning to the map creates or shows the cross-promotion buttons,
 * then hides those whose conditions fail, and may ask for a rating. Buttons and their data are
 * matched by the game's name inside the object name, so creation and lookup depend on the same
 * text. SDK callbacks hold the manager weakly and do nothing once it is gone.
 */
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "content/ROOT_DownloadManager.h"
#include "content/StoryLevelSheetData.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/SettingsStore.h"
#include "engine/published_sdks/DeviceServices.h"
#include "engine/scene/SceneLoader.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "publishing/qmsdk/Promotion.h"
#include "publishing/qmsdk/PromotionEvent.h"
#include "publishing/qmsdk/QuillmoorSDK.h"
#include "screens/ROOT_MapMenu.h"
#include "ui/Button.h"
#include "ui/ConfirmationPopup.h"
#include "ui/Image.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

// The companion app's package id is a setting of the build (GAME_QMFW_APP_PACKAGE).
#ifndef GAME_QMFW_APP_PACKAGE
#define GAME_QMFW_APP_PACKAGE "com.example.qmfw"
#endif

namespace Root {

namespace {

using qmsdk::Level;

// Space between stacked cross-promotion buttons, added to the height of the template.
constexpr float kCrosspromotionButtonGap = 20;
using qmsdk::LevelType;
using qmsdk::PromotionEvent;

// Without a download manager the device counts as online, so the page is tried and the SDK's
// result decides.
bool Offline() {
    const ROOT_DownloadManager* download = Reach<ROOT_DownloadManager>();
    return download && download->NoConnectionDetected();
}

ConfirmationPopup* Confirmation() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? ui->confirmationPopup.Get() : nullptr;
}

// The offline popups' retry does nothing: the button closes the popup, the player tries again.
void NoRetry() {}

// Accepts the text only if all of it is a number that fits 32 bits: "12" gives 12, while "",
// "12a", "-1" and "4294967296" give nothing. Comparing with end is what rejects "12a", as
// from_chars alone would stop after the 12 and report success.
std::optional<std::uint32_t> ReadUnsigned(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || at != end) return std::nullopt;
    return value;
}

// The text goes into the button's object name and is searched for there later. A new game needs a
// case here, and its text must not be part of another game's text or the search finds the wrong
// one.
const char* GameNameText(CrosspromotionGameName name) {
    switch (name) {
        case CrosspromotionGameName::NONE: return "NONE";
        case CrosspromotionGameName::VELD1: return "VELD1";
        case CrosspromotionGameName::VELD2: return "VELD2";
        case CrosspromotionGameName::VELD3: return "VELD3";
        case CrosspromotionGameName::NURB1: return "NURB1";
        case CrosspromotionGameName::NURB2: return "NURB2";
    }
    return "";
}

// A page the SDK would not open: the player hears why nothing came up.
void ShowPageUnavailable() {
    ConfirmationPopup* popup = Confirmation();
    if (!popup) return;
    popup->Open(NoRetry, ROOT_LangManager::Translate("ui_publisher_page_unavailable_header"),
                ROOT_LangManager::Translate("ui_publisher_page_unavailable"), ROOT_LangManager::Translate("ui_ok"), engine::Sprite{},
                true, true);
}

// A page shown as the SDK's web view, open until the SDK says it closed.
void OpenWebViewPromotion(QuillmoorPublishingManager& manager, const PromotionEvent& event) {
    // Set before the call, so that a close reported while enforce is still running is not
    // overwritten by a late true.
    manager._isOpenedWebView = true;
    engine::Weak<QuillmoorPublishingManager> self(&manager);
    const qmsdk::ResultCode result = qmsdk::Promotion::enforce(event, [self] {
        if (QuillmoorPublishingManager* closed = self.Get()) closed->OnPromotionClosed();
    });
    // No web view came up, so no close will come either.
    if (result != qmsdk::ResultCode::Success) {
        manager._isOpenedWebView = false;
        ShowPageUnavailable();
    }
}

}  // namespace

// The string is a function static, so the returned reference stays valid for the rest of the run.
const std::string& QuillmoorPublishingManager::QMFW_APP_PACKAGE() {
    static const std::string package = GAME_QMFW_APP_PACKAGE;
    return package;
}

// Remembers the last content for OnMapLoaded, which takes it. An empty id leaves the earlier one
// in place.
void QuillmoorPublishingManager::OnContentLoaded(const std::string& contentId) {
    if (!contentId.empty()) _lastContentID = contentId;
}

// Promotions raised by the game's progress, here and at credits and level ends, ignore the result
// and leave _isOpenedWebView alone; only pages opened by a click tell the player about a failure.
void QuillmoorPublishingManager::OnMainMenuLoaded() { qmsdk::Promotion::enforce(PromotionEvent::MainMenu()); }

void QuillmoorPublishingManager::OnCreditsStarted(bool gameEndCredits, bool isStandalone) {
    if (gameEndCredits && !isStandalone) qmsdk::Promotion::enforce(PromotionEvent::GameEndPreCredits());
}

void QuillmoorPublishingManager::OnCreditsFinished(bool isStandalone) {
    if (isStandalone) qmsdk::Promotion::enforce(PromotionEvent::GameEndPostCredits());
}

// Turns the sheet's running level number into a place within its episode. Nothing is returned when
// either text is not a plain number. A mystery location keeps its number as it is, and 0 is
// allowed there.
std::optional<qmsdk::Level> QuillmoorPublishingManager::LevelEndPromotionLevel(const std::string& episode, const std::string& levelNumber,
                                                                               bool mysteryLocation, std::int32_t levelsPerEpisode) {
    const auto chapter = ReadUnsigned(episode);
    const auto number = ReadUnsigned(levelNumber);
    if (!chapter || !number) return std::nullopt;
    if (mysteryLocation) return Level(*chapter, *number, LevelType::Challenge);
    // Level numbers start at 1; a 0 has no place in an episode.
    if (*number == 0) return std::nullopt;
    // Keeps the divisor of the remainder below from being zero or negative; with 1, every story
    // level becomes number 1.
    const std::uint32_t perEpisode = levelsPerEpisode > 0 ? static_cast<std::uint32_t>(levelsPerEpisode) : 1;
    // Counting from 0 for the remainder and from 1 again afterwards keeps the last level of an
    // episode in place: with 10 per episode, 23 becomes 3 and 10 stays 10, where a plain remainder
    // would give 0.
    return Level(*chapter, (*number - 1) % perEpisode + 1, LevelType::Story);
}

// Called by the level finish handlers after their analytics event. A level that cannot be
// expressed as numbers raises no promotion.
void QuillmoorPublishingManager::EnforceLevelEndPromotion(const std::string& episode, const std::string& levelNumber, bool won,
                                                          bool mysteryLocation) {
    const auto level = LevelEndPromotionLevel(episode, levelNumber, mysteryLocation, levelsPerEpisode);
    if (!level) return;
    qmsdk::Promotion::enforce(won ? PromotionEvent::LevelEndWon(*level) : PromotionEvent::LevelEndLost(*level));
}

void QuillmoorPublishingManager::OnPromotionClosed() { _isOpenedWebView = false; }

// When offline, the settings popup is closed before the notice opens; when online it is left as it
// is.
void QuillmoorPublishingManager::OpenSupport() {
    if (Offline()) {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (Popup* settings = ui ? ui->settingsPopup.Get() : nullptr) settings->Close();
        if (ConfirmationPopup* popup = Confirmation())
            popup->Open(NoRetry, ROOT_LangManager::Translate("ui_download_error_header"),
                        ROOT_LangManager::Translate("ui_download_error_noconnection"), ROOT_LangManager::Translate("ui_ok"),
                        engine::Sprite{}, true, false);
        return;
    }
    // Shares its level with OpenQMFWPage and differs only in being a lost level instead of a won
    // one. That difference is all that tells the two pages apart, so the events must not be
    // swapped.
    OpenWebViewPromotion(*this, PromotionEvent::LevelEndLost(Level(50, 50, LevelType::Bonus)));
}

// The click is counted whether the app starts or the page opens instead, but not when offline.
void QuillmoorPublishingManager::HandleServicesButtonClick() {
    if (Offline()) {
        ShowOfflinePopup(NoRetry, "ui_ok", true);
        return;
    }
    StartRoutine(TryOpenQMFWApp());
    SendAnalyticsEvent("qmfw_app_clicked");
}

// Tries the installed app first and falls back to the web page one frame later if the launch
// reports that it was not found.
engine::Routine QuillmoorPublishingManager::TryOpenQMFWApp() {
    const bool found = engine::DeviceApps::Of(GetWorld()).Launch(QMFW_APP_PACKAGE());
    co_await engine::NextFrame{};
    if (!found) OpenQMFWPage();
    co_await engine::NextFrame{};
}

void QuillmoorPublishingManager::OpenQMFWPage() {
    OpenWebViewPromotion(*this, PromotionEvent::LevelEndWon(Level(50, 50, LevelType::Bonus)));
}

// An address that is missing or refused only leaves a warning in the log; no popup is shown.
void QuillmoorPublishingManager::OpenFacebook() {
    const std::string& address = FACEBOOK_URL();
    if (address.empty()) {
        ROOT_DebugManager::LogWarning("Publishing: this build has no social page address (GAME_FACEBOOK_URL)");
        return;
    }
    if (!engine::AddressOpener::Of(GetWorld()).Open(address)) ROOT_DebugManager::LogWarning("Publishing: the social page address was refused");
}

void QuillmoorPublishingManager::OnMapLoaded() {
    // Takes the id and empties it in one step, ahead of every early return, so a later map load
    // without new content cannot ask for a rating on the strength of an old level.
    const std::string contentId = std::exchange(_lastContentID, std::string());
    // Buttons are made once and reused. If creation made none, the list is still empty and the
    // next map load tries again.
    if (crosspromotionButtons.empty()) CreateCrosspromotionButtons();
    else ToggleCrosspromotionButton(true);
    // Has to follow the line above: all buttons are switched on first and this only switches off.
    // A button hidden because its game was installed thus comes back once the game is removed.
    CheckCrosspromotionButtonsConditions();

    const IAppRoot* app = Reach<IAppRoot>();
    if (contentId.empty() || !app || !app->CameFromGameplay()) return;
    const StoryLevelSheetData* row = nullptr;
    if (!TryGetLevelSheetData(contentId, row)) return;
    const std::string number(row->number);
    bool listed = false;
    // An entry of rateLevels may be either the level's number or its content id.
    for (const std::string& entry : rateLevels) listed = listed || entry == number || entry == contentId;
    if (!listed) return;
    const std::string key = ratePopupShownKeyPrefix + contentId;
    engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    if (store.HasKey(key)) return;
    // The mark is stored before the routine starts, so coming back to the map from the same level
    // finds the key and does not ask again.
    store.SetInt(key, 1);
    StartRoutine(ShowRateUs());
    store.SaveInBackground();
}

// The review flow must be requested before it can be launched, and the launch waits one frame
// after the request. If the request is not received, the routine ends without telling the player.
engine::Routine QuillmoorPublishingManager::ShowRateUs() {
    if (Offline()) co_return;
    engine::StoreReview& review = engine::StoreReview::Of(GetWorld());
    const bool received = review.RequestReviewFlow();
    co_await engine::NextFrame{};
    if (!received) co_return;
    review.LaunchReviewFlow();
    co_await engine::NextFrame{};
}

// Must run before the settings are wiped, while the keys can still be found. The set is emptied
// first so that keys from an earlier wipe are not carried along.
void QuillmoorPublishingManager::OnPrePrefsCleared() {
    _preClearRatedLevels.clear();
    const engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    for (const std::string& entry : rateLevels) {
        const std::string key = ratePopupShownKeyPrefix + entry;
        if (store.HasKey(key)) _preClearRatedLevels.insert(key);
    }
}

// Counterpart of OnPrePrefsCleared, run after the wipe: writes back the keys noted there, each
// with the value 1 that OnMapLoaded uses.
void QuillmoorPublishingManager::OnPostPrefsCleared() {
    engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    for (const std::string& key : _preClearRatedLevels) store.SetInt(key, 1);
}

void QuillmoorPublishingManager::CreateCrosspromotionButtons() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    const auto* map = ui ? dynamic_cast<const ROOT_MapMenu*>(ui->mapMenu.Get()) : nullptr;
    engine::GameObject* group = map ? map->ButtonsGroup() : nullptr;
    const engine::GameObject* prefab = crosspromotionButtonPrefab.Get();
    if (!group || !prefab) {
        // Warns only when there are games to advertise; with an empty list a missing template or
        // group is no concern.
        if (!crosspromotionDatas.empty())
            ROOT_DebugManager::LogWarning(!prefab ? "Publishing: no cross-promotion button template" : "Publishing: the map has no buttons group");
        return;
    }
    for (const CrosspromotionData& data : crosspromotionDatas) {
        engine::GameObject* made = engine::SceneLoader::Clone(GetWorld(), *prefab, group);
        Button* button = made ? made->GetComponentInChildren<Button>(true) : nullptr;
        if (!button) {
            ROOT_DebugManager::LogWarning("Publishing: the cross-promotion button template holds no button");
            return;
        }
        // For VELD1 the name becomes "CrosspromotionVELD1_Button". Both lookups search this name
        // for the game's text, so renaming the object breaks the click and the hiding.
        made->SetName(std::string("Crosspromotion") + GameNameText(data.CrosspromotionGameName) + "_Button");
        // One template for every game: each further button stands above the one before.
        if (engine::RectTransform* rect = made->GetRectTransform()) {
            // The number of buttons already in the list is the position in the stack. With a
            // template 100 high the step is 120, so the first button stays put, the second moves
            // by 120 and the third by 240. This relies on the button joining the list only after
            // it is placed.
            const float step = rect->SizeDelta().y + kCrosspromotionButtonGap;
            rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2{0, step * static_cast<float>(crosspromotionButtons.size())});
        }
        // The template may be kept inactive, so the copy is switched on explicitly.
        made->SetActive(true);
        if (Image* icon = button->icon.Get()) icon->sprite = data.CrosspromotionButtonIcon;
        engine::Weak<Button> weak(button);
        button->onClick.Add(this, [this, weak] {
            if (Button* clicked = weak.Get()) OnCrosspromotionClicked(clicked);
        });
        crosspromotionButtons.push_back(weak);
    }
}

void QuillmoorPublishingManager::ToggleCrosspromotionButton(bool value) {
    for (const engine::Weak<Button>& button : crosspromotionButtons)
        if (Button* b = button.Get()) b->gameObject()->SetActive(value);
}

// One failed condition is enough to hide a button. GameNotInstalled is the only condition tested,
// and others count as met. Nothing is switched on here, so the caller must have shown the buttons
// beforehand.
void QuillmoorPublishingManager::CheckCrosspromotionButtonsConditions() {
    for (const CrosspromotionData& data : crosspromotionDatas) {
        if (!data.GameReleased) continue;
        for (ButtonShowCondition condition : data.ButtonShowConditions) {
            const bool met = condition != ButtonShowCondition::GameNotInstalled || !IsCrosspromotedGameInstalled(data.PackageName, data.OpenURL);
            if (met) continue;
            if (Button* button = GetCrosspromotionButton(data.CrosspromotionGameName)) button->gameObject()->SetActive(false);
            break;
        }
    }
}

// Returns the first living button whose object name contains the game's text, or null with a log
// line, for instance when the button was never created.
Button* QuillmoorPublishingManager::GetCrosspromotionButton(CrosspromotionGameName gameName) const {
    const std::string name = GameNameText(gameName);
    for (const engine::Weak<Button>& button : crosspromotionButtons) {
        Button* b = button.Get();
        if (b && b->gameObject()->Name().find(name) != std::string::npos) return b;
    }
    ROOT_DebugManager::Log("Can't find crosspromotion button for this gameName - " + name + ". Return null");
    return nullptr;
}

// The reverse search, from a clicked button to its game. The pointer leads into
// crosspromotionDatas and is good only while that list is unchanged.
const CrosspromotionData* QuillmoorPublishingManager::GetCrosspromotionDataByButtonName(const std::string& buttonName) const {
    for (const CrosspromotionData& data : crosspromotionDatas)
        if (buttonName.find(GameNameText(data.CrosspromotionGameName)) != std::string::npos) return &data;
    ROOT_DebugManager::Log("Can't find button in mapMenu.CrosspromotionButtons for this gameName - " + buttonName +
                           ".Check is added or have correct name. CrosspromotionData return null");
    return nullptr;
}

// Installed means that the device can launch the package; one without a launch intent counts as
// not installed.
bool QuillmoorPublishingManager::IsCrosspromotedGameInstalled(const std::string& packageName, const std::string& /*openURL*/) const {
    return engine::DeviceApps::Of(GetWorld()).HasLaunchIntent(packageName);
}

void QuillmoorPublishingManager::OnCrosspromotionClicked(Button* button) {
    if (!button) return;
    if (Offline()) {
        ShowOfflinePopup(NoRetry, "ui_ok", true);
        return;
    }
    // The flag is set only for a game that is found: an unknown button opens nothing.
    const CrosspromotionData* data = GetCrosspromotionDataByButtonName(button->gameObject()->Name());
    if (!data) return;
    // Raised before the call for the same reason as in OpenWebViewPromotion, and lowered again
    // below if the window did not come up, since no close would follow.
    _isOpenedWebView = true;
    engine::Weak<QuillmoorPublishingManager> self(this);
    engine::Weak<Button> weak(button);
    // The first number of the level is the same for every game; the trigger point from the game's
    // data is what selects its window.
    const qmsdk::ResultCode result = qmsdk::Promotion::enforce(
        PromotionEvent::LevelEndWon(Level(50, static_cast<std::uint32_t>(data->CrosspromotionLevelTriggerpoint), LevelType::Bonus)),
        [self, weak] {
            if (QuillmoorPublishingManager* manager = self.Get()) manager->OnCloseCrosspromotion(weak.Get());
        });
    ROOT_DebugManager::Log("Displayed crosspromotion window - result: " + std::to_string(static_cast<int>(result)) +
                           " level triggerpoint: " + std::to_string(data->CrosspromotionLevelTriggerpoint) +
                           " clicked button: " + button->gameObject()->Name());
    if (result != qmsdk::ResultCode::Success) {
        _isOpenedWebView = false;
        ShowPageUnavailable();
    }
}

// The flag is lowered through the main thread queue rather than directly in the callback, and the
// manager is looked up again there because it may be gone by the time the action runs.
void QuillmoorPublishingManager::OnCloseCrosspromotion(Button* /*button*/) {
    engine::Weak<QuillmoorPublishingManager> self(this);
    EnqueueMainThreadAction([self] {
        if (QuillmoorPublishingManager* manager = self.Get()) manager->_isOpenedWebView = false;
    });
}

}  // namespace Root
