/*
 * Connects the event hub's events to small handlers that write log lines, raise the UI refresh and
 * choose the music theme. Subscribe is the single entry point; the helpers before it turn
 * pointers, enums, flags and lists into text. Data passes one way: from an event's arguments,
 * through a helper where one is needed, into one of three log functions as a title, a label and a
 * list of values. No state is kept here between events. The theme handlers look their manager up
 * when the event fires and do nothing without it.
 */
#include "boot/HubLog.h"


#include <cstdlib>
#include <memory>

#include "boot/DebugStart.h"
#include "content/ROOT_ThemeManager.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimelineData.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/TypeNames.h"
#include "core/ThemeConfig.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "core/BonusType.h"
#include "minigames/HiddenObject.h"
#include "progress/Achievement.h"
#include "minigames/ROOT_Minigame.h"
#include "screens/Collectible.h"
#include "screens/ROOT_LocationMarker.h"
#include "story/Actor.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"
#include "story/ROOT_Tutorial.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/MenuBackground.h"
#include "ui/Popup.h"
#include "ui/SelectableMap.h"

namespace Root {

namespace {

// These point to static members, so they are plain function pointers at namespace scope: the
// handlers below can call them without capturing anything, and a lambda needs no hub reference
// merely to log.
constexpr auto LogLevelEvent = &ROOT_EventManager::LogLevelEvent;
constexpr auto LogRootEvent = &ROOT_EventManager::LogRootEvent;
constexpr auto LogDefaultEvent = &ROOT_EventManager::LogDefaultEvent;

// Flags are logged as words; std::to_string on a bool would write 1 or 0 instead.
std::string BoolText(bool b) { return b ? "True" : "False"; }

// Handlers get pointers from anywhere in the game; a missing object reads as an empty name.
std::string NameOf(const engine::Component* c) { return c && c->gameObject() ? c->gameObject()->Name() : ""; }
std::string NameOf(const engine::GameObject* go) { return go ? go->Name() : ""; }

std::string LanguageMemberName(CONSTANTS::SupportedLanguages language) {
    // The position in this table is the enum's numeric value, so the names must stay in the enum's
    // order. A language added to the enum needs its name at the same position: the range check
    // below uses the enum's count, not the length of this table.
    static const char* const names[] = {"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru",
                                        "sv", "id", "ja", "ko", "th", "vi", "zhHant", "zhHans", "tr"};
    const int i = static_cast<int>(language);
    // Value 0 gives "en" and 3 gives "es"; a negative value or one at or above the count gives an
    // empty text instead of reading outside the table.
    return i >= 0 && i < CONSTANTS::SupportedLanguagesCount ? names[i] : "";
}

// A null marker gives an empty text that still fills its place in the value list, so the state
// stays the second value of its line.
std::string MarkerStateText(const ROOT_LocationMarker* marker) {
    return marker ? ROOT_LocationMarker::StateName(marker->state) : "";
}

std::string TimelineTypeText(const ROOT_TimelineData* timeline) {
    return timeline ? ROOT_TimelineData::TimelineTypeName(timeline->timelineType) : "";
}

std::string TutorialIdText(const ROOT_Tutorial* tutorial) { return tutorial ? tutorial->ID() : ""; }

// "Root::TimelineEventACT": the C++ type with its namespace.
std::string QualifiedTypeName(const engine::Component* c) {
    // Must come before the typeid: applied to a dereferenced null pointer of a polymorphic class,
    // typeid throws std::bad_typeid. For such a class it yields the object's real type, not the
    // type of the pointer, which is why the concrete event class shows up in the log.
    if (!c) return "";
    return engine::DemangledName(typeid(*c));
}

// An object named "Key" of the class itself reads "Key (Root::HiddenObject)"; a subclass shows its
// own type name. Null gives an empty text without the brackets.
std::string TextForm(const HiddenObject* ho) { return ho ? NameOf(ho) + " (" + QualifiedTypeName(ho) + ")" : ""; }

// Each flag followed by one blank, so the text ends with a blank.
std::string CoinsText(const std::vector<bool>& coins) {
    // Coins {true, false, true} give "True False True " with the closing blank; an empty list
    // gives an empty text.
    std::string text;
    for (bool coin : coins) text += BoolText(coin) + " ";
    return text;
}

// A loaded level or cutscene plays its gameplay theme; the main menu and the map (empty id)
// and a debug level leave the music to others.
void SetContentTheme(const std::string& contentID) {
    // Both reasons to leave the music alone are checked before the theme manager is looked up, so
    // a debug level or a blank id never reaches SplitLevelID.
    if (!StringExtension::IsBlank(Service<DebugStart>().level) || StringExtension::IsBlank(contentID)) return;
    ROOT_ThemeManager* themes = Reach<ROOT_ThemeManager>();
    if (!themes) return;
    int location = -1;
    std::string level, suffix;
    // Splits the id into the three variables declared above. Level and suffix are joined again for
    // the theme call, while the location travels separately as a number.
    ROOT_LevelLauncher::SplitLevelID(contentID, location, level, suffix);
    themes->SetContentTheme(contentID, location, level + suffix, 0.5f);
}

// Takes a pointer to one of ThemeConfig's getters, so one function serves both screens. The getter
// is called when the event fires, not at subscription, and therefore reads the configuration in
// place at that moment. Without a manager or a configuration the current theme is not touched.
void SetScreenTheme(Theme* (ThemeConfig::*screen)() const) {
    ROOT_ThemeManager* themes = Reach<ROOT_ThemeManager>();
    if (!themes) return;
    if (const ThemeConfig* config = themes->themeConfig.Get()) themes->SetTheme((config->*screen)(), -1);
}

}  // namespace

void HubLog::Subscribe(ROOT_EventManager& hub) {
    // A second call would otherwise add every handler again, and each event would write its line
    // twice and repeat its theme change.
    if (hub.Initialized()) return;
    hub.MarkInitialized();
    // The first argument of each Add names the hub as the handler's owner. The log call then takes
    // a title, a label and the values; an event without data passes an empty label and an empty
    // list.
    hub.ApplicationStarted.Add(&hub, []() { LogRootEvent("Application started", "", {}); });
    hub.ContentLoaded.Add(&hub, [](const std::string& levelID) { LogRootEvent("Content loaded.", "Level ID", {levelID}); });
    // The one handler here that captures something. The reference to the hub stays usable because
    // the handler is stored in an event of that same hub, as long as the hub object stays at its
    // address.
    hub.ContentLoaded.Add(&hub, [&hub](const std::string&) { hub.RefreshUI.Raise(); });
    // Added after the log line and the refresh. The main menu and the map get their themes from
    // their own two events below, since an empty content id is ignored here.
    hub.ContentLoaded.Add(&hub, [](const std::string& contentID) { SetContentTheme(contentID); });
    hub.MainMenuLoaded.Add(&hub, []() { SetScreenTheme(&ThemeConfig::MainMenuTheme); });
    hub.MapLoaded.Add(&hub, []() { SetScreenTheme(&ThemeConfig::MapMenuTheme); });
    hub.MenuShown.Add(&hub, [](Menu* menu) { LogRootEvent("Menu shown", "Menu", {NameOf(menu)}); });
    // Shares its title with the menu line above and the location marker line below; the label
    // tells the three apart when the log is searched.
    hub.MenuBackgroundShown.Add(&hub, [](MenuBackground* background) { LogRootEvent("Menu shown", "Beckground", {NameOf(background)}); });
    hub.SceneTransitionEnded.Add(&hub, []() { LogRootEvent("Menu Transition ended", "", {}); });
    hub.LocationMarkerStateShown.Add(&hub, [](ROOT_LocationMarker* marker) { LogLevelEvent("Menu shown", "Marker name / State", {NameOf(marker), MarkerStateText(marker)}); });
    // The old language comes first in both the event's arguments and the logged values: a change
    // from English to Polish logs "en", then "pl".
    hub.LanguageChanged.Add(&hub, [](CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) { LogRootEvent("Language changed", "Old / New", {LanguageMemberName(oldLanguage), LanguageMemberName(newLanguage)}); });
    hub.LanguageSpritesLoaded.Add(&hub, []() { LogRootEvent("LanguageSpritesLoaded", "", {}); });
    hub.HowToPlayClicked.Add(&hub, []() { LogRootEvent("How To Play button clikced", "", {}); });
    hub.ControlsUpdated.Add(&hub, []() { LogRootEvent("Controls Updated", "", {}); });
    hub.ButtonClick.Add(&hub, [](Button* btn) { LogRootEvent("Button clicked", "Button", {NameOf(btn)}); });
    hub.PopupShow.Add(&hub, [](Popup* popup) { LogRootEvent("Popup show.", "Popup", {NameOf(popup)}); });
    hub.PopupHide.Add(&hub, [](Popup* popup) { LogRootEvent("Popup hide.", "Popup", {NameOf(popup)}); });
    hub.ReturnToPopupView.Add(&hub, [](Popup* popup) { LogRootEvent("Return to popup view", "Popup", {NameOf(popup)}); });
    hub.DownloadPopupClosed.Add(&hub, [](const std::string& popupType, const std::string& connectionType, bool canceled) { LogRootEvent("Download popup closed", "Type / Connection / Canceled", {popupType, connectionType, BoolText(canceled)}); });
    hub.LevelStarted.Add(&hub, [](const std::string& levelID) { LogDefaultEvent("Level started", "Level Name", {levelID}); });
    hub.GameplayStarted.Add(&hub, [](const std::string& levelID) { LogLevelEvent("GameplayStarted", "LevelID", {levelID}); });
    hub.GameplayFinished.Add(&hub, [](const std::string& levelID) { LogLevelEvent("GameplayFinished", "LevelID", {levelID}); });
    hub.LevelStateSkipped.Add(&hub, [](bool isGameplay, bool levelWithCutscenes) { LogRootEvent("Timeline skipped.", "IsGameplay / Level With Cutscenes", {BoolText(isGameplay), BoolText(levelWithCutscenes)}); });
    // The whole coin array is folded into the third value, so the number of values stays three
    // however many coins a level has.
    hub.LevelComplete.Add(&hub, [](const std::string& levelID, bool firstComplete, const std::vector<bool>& coinsEarned) { LogRootEvent("Level complete.", "Level name / First complete / Coins Array", {levelID, BoolText(firstComplete), CoinsText(coinsEarned)}); });
    hub.LevelFailed.Add(&hub, [](const std::string& levelID) { LogDefaultEvent("Level failed", "Level Name", {levelID}); });
    hub.LevelKeepPlayingAfterFail.Add(&hub, [](const std::string& levelID) { LogDefaultEvent("Level keep playing after fail", "Level Name", {levelID}); });
    hub.LevelRestarted.Add(&hub, [](const std::string& levelID) { LogDefaultEvent("Level restarted", levelID, {}); });
    hub.LevelFinished.Add(&hub, [](const std::string& levelID) { LogDefaultEvent("Level Finished", "Level name", {levelID}); });
    hub.LevelEnded.Add(&hub, [](const std::string& levelID) { LogDefaultEvent("Level Ended", "Level ID", {levelID}); });
    hub.TimelineStarted.Add(&hub, [](ROOT_TimelineData* tl) { LogRootEvent("Timeline started.", "TimelineID", {FUNCTIONS::GetID(tl)}); });
    hub.TimelineFinished.Add(&hub, [](ROOT_TimelineData* tl, bool lastStepSkipped) { LogRootEvent("Timeline finished.", "TimelineID/ Last step skipped", {FUNCTIONS::GetID(tl), BoolText(lastStepSkipped)}); });
    // The event's concrete class is logged together with its ID, since the pointer's static type,
    // TimelineEvent, would not tell one kind of step from another.
    hub.TimelineEventStarted.Add(&hub, [](TimelineEvent* te) { LogRootEvent("Timeline event started.", "Timeline Event Type / Timeline Event ID", {QualifiedTypeName(te), FUNCTIONS::GetID(te)}); });
    hub.CutsceneStarted.Add(&hub, [](const std::string& contentID) { LogLevelEvent("CutsceneStarted", "ContentID", {contentID}); });
    hub.CutsceneFinished.Add(&hub, [](const std::string& contentID) { LogLevelEvent("CutsceneFinished", "ContentID", {contentID}); });
    // The timeline is reduced to the name of its type, and a null one leaves that value empty;
    // state and step are logged as bare numbers.
    hub.CutsceneWatched.Add(&hub, [](const std::string& levelName, ROOT_TimelineData* timeline, int state, int lastStepNumber) { LogDefaultEvent("Scene watched", "Level name / timeline type / state / last step", {levelName, TimelineTypeText(timeline), std::to_string(state), std::to_string(lastStepNumber)}); });
    hub.CutsceneWatchedFirstTime.Add(&hub, [](const std::string& levelName, const std::string& levelType) { LogLevelEvent("Cutscene watched for the first time without skipping", "Level / Level type", {levelName, levelType}); });
    hub.GameCutsceneWatchedFirstTime.Add(&hub, [](const std::string& gameCutsceneName) { LogLevelEvent("Game cutscene watched for the first time without skipping", "Which one", {gameCutsceneName}); });
    // The timeline argument is left unnamed because the level name is all this line records.
    hub.PlayingCutsceneIsolated.Add(&hub, [](const std::string& levelName, ROOT_TimelineData*) { LogDefaultEvent("Scene played from Scene Preview Popup", "Level Name", {levelName}); });
    hub.CreditsStarted.Add(&hub, [](bool, bool) { LogRootEvent("Credits Started", "", {}); });
    hub.CreditsFinished.Add(&hub, [](bool) { LogRootEvent("Credits Finished", "", {}); });
    // The start line carries the actor's ID as well as its name, the end line just the name.
    // Pairing the two in a log therefore has to go by name and animation.
    hub.AnimationStarted.Add(&hub, [](Actor* actor, const std::string& animationName) { LogDefaultEvent("Actor started playing animation.", "Actor / Actor ID / Animation", {NameOf(actor), FUNCTIONS::GetID(actor), animationName}); });
    hub.AnimationEnded.Add(&hub, [](Actor* actor, const std::string& animationName) { LogDefaultEvent("Actor ended playing animation:.", "Actor / Animation", {NameOf(actor), animationName}); });
    hub.PathWalkerReachedTarget.Add(&hub, [](PathWalker* pw, ROOT_PathTarget* pt) { LogLevelEvent("Path Walker reached target: ", "Path Walker / Path Target", {NameOf(pw), NameOf(pt)}); });
    // The actor arrives as a plain component, so its name is read through its game object, as for
    // the other components.
    hub.ClickableActorReachedTarget.Add(&hub, [](engine::Component* ca, ROOT_PathTarget* pt) { LogLevelEvent("Clickable actor reached target.", "Actor / Target", {NameOf(ca), NameOf(pt)}); });
    hub.TogglableEnabled.Add(&hub, [](engine::GameObject* obj) { LogLevelEvent("Item enabled: ", NameOf(obj), {}); });
    // Uses the longer form with the type in brackets, which also tells objects of different
    // classes apart when they share a name.
    hub.HiddenObjectFound.Add(&hub, [](HiddenObject* ho) { LogLevelEvent("Hidden object found.", "Object", {TextForm(ho)}); });
    hub.AutoplayTargetFound.Add(&hub, [](engine::GameObject* target) { LogLevelEvent("Autplay target found", "Name", {NameOf(target)}); });
    hub.TutorialClickForced.Add(&hub, [](engine::GameObject* target) { LogLevelEvent("Tutorial click forced", "Name", {NameOf(target)}); });
    hub.SelectableMapEnabled.Add(&hub, [](SelectableMap* map) { LogDefaultEvent("Selectable map enabled", "Name", {NameOf(map)}); });
    hub.SelectableMapDisabled.Add(&hub, [](SelectableMap* map) { LogDefaultEvent("Selectable map disabled", "Name", {NameOf(map)}); });
    hub.SelectableMapActivated.Add(&hub, [](SelectableMap* map) { LogDefaultEvent("Selectable map activated", "Name", {NameOf(map)}); });
    hub.SelectableMapDeactivated.Add(&hub, [](SelectableMap* map) { LogDefaultEvent("Selectable map deactivated", "Name", {NameOf(map)}); });
    hub.BonusEarned.Add(&hub, [](TimeManagement::BonusType bt, int seriesSize, int score) { LogLevelEvent("Earned bonus.", "Bonus type / Series Size / Score", {TimeManagement::BonusTypeName(bt), std::to_string(seriesSize), std::to_string(score)}); });
    hub.ObjectiveOpened.Add(&hub, []() { LogLevelEvent("Objective opened", "", {}); });
    // The objective itself is not logged: progress 3 of 5 writes "3" and "5" without saying which
    // objective moved.
    hub.SideObjectiveProgress.Add(&hub, [](ROOT_Objective*, int currentProgress, int targetProgress) { LogLevelEvent("Side objective progress changed.", "Current / Target", {std::to_string(currentProgress), std::to_string(targetProgress)}); });
    hub.SideObjectiveComplete.Add(&hub, [](ROOT_Objective*, bool success) { LogLevelEvent("Side objective complete.", "Success", {BoolText(success)}); });
    hub.MinigameStarted.Add(&hub, [](ROOT_Minigame* minigame) { LogLevelEvent("MinigameStarted", "Minigame", {NameOf(minigame)}); });
    // The event passes the type before the source, but the label lists the source first, so the
    // last two values are swapped on purpose: (50, "reward", "chest") is logged as 50, chest,
    // reward. The three currency lines that follow swap theirs in the same way; keep label and
    // values in step when changing either.
    hub.VirtualCurrencyEarned.Add(&hub, [](int amount, const std::string& sourceType, const std::string& source) { LogLevelEvent("Virtual Currency Earned", "Amount / Source / Source Type", {std::to_string(amount), source, sourceType}); });
    hub.VirtualCurrencySpent.Add(&hub, [](int amount, const std::string& targetType, const std::string& target) { LogLevelEvent("Virtual Currency Spent", "Amount / Target / Target Type", {std::to_string(amount), target, targetType}); });
    hub.PremiumCurrencyEarned.Add(&hub, [](int amount, const std::string& sourceType, const std::string& source) { LogLevelEvent("Premium Currency Earned", "Amount / Source / Source Type", {std::to_string(amount), source, sourceType}); });
    hub.PremiumCurrencySpent.Add(&hub, [](int amount, const std::string& targetType, const std::string& target) { LogLevelEvent("Premium Currency Spent", "Amount / Targett / Target Type", {std::to_string(amount), target, targetType}); });
    hub.BoosterActivated.Add(&hub, [](const std::string& boosterName) { LogLevelEvent("BoosterActivated", "boosterName", {boosterName}); });
    hub.BoosterClaimed.Add(&hub, [](const std::string& boosterName, const std::string& source) { LogLevelEvent("BoosterClaimed", "boosterName / source", {boosterName, source}); });
    // A null collectible still writes the line, with an empty name in first place.
    hub.CollectiblePurchased.Add(&hub, [](Collectible* collectible, bool allCollectiblesPurchased, const std::string& locationName) { LogLevelEvent("Collectible purchased", "Name / All collectibles purchased", {collectible ? collectible->collectibleName : std::string(), BoolText(allCollectiblesPurchased), locationName}); });
    hub.CollectibleUnlocked.Add(&hub, [](const std::string& collectibleName) { LogLevelEvent("Collectible unoked", "Collectible", {collectibleName}); });
    // The title is read through the pointer, so null is checked here; the line is then written
    // with an empty title.
    hub.AchievementUnlocked.Add(&hub, [](Achievement* achievement) { LogDefaultEvent("Achievement unlocked", "Title", {achievement ? achievement->TrimmedTitle() : ""}); });
    hub.StoryAchievementUnlocked.Add(&hub, [](const std::string& title) { LogDefaultEvent("Story achievement unlocked", "Title", {title}); });
    hub.TutorialEventFinished.Add(&hub, [](ROOT_Tutorial* tutorial) { LogLevelEvent("Tutorial event finished.", "TutorialId", {TutorialIdText(tutorial)}); });
    hub.TutorialFinished.Add(&hub, [](bool skipped) { LogDefaultEvent("Tutorial finished", "Skipped", {BoolText(skipped)}); });
    hub.UITutorialSequenceFinished.Add(&hub, [](const std::string& sequenceID) { LogDefaultEvent("UI tutorial sequence finished", "sequence ID", {sequenceID}); });
    hub.PlayerProfileSelected.Add(&hub, [](const std::string& profileName) { LogRootEvent("Player Profile selected", "Name", {profileName}); });
}

}  // namespace Root
