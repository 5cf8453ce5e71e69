// The hub's own log lines. They name objects of every subsystem, so they are wired here,
// with the start-up, rather than in core where the hub is.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "content/ROOT_ThemeManager.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_Timeline.h"
#include "core/StringExtension.h"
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

// The log's spelling of a flag, capitalised; CoinsText builds on it too.
std::string BoolText(bool b) { return b ? "True" : "False"; }

// Handlers get pointers from anywhere in the game; a missing object reads as an empty name.
std::string NameOf(const engine::Component* c) { return c && c->gameObject() ? c->gameObject()->Name() : ""; }
// Overload for handlers that receive the object itself, such as TogglableEnabled; the pointer's
// type picks between the two, so a bare nullptr argument would be ambiguous.
std::string NameOf(const engine::GameObject* go) { return go ? go->Name() : ""; }

// Turns a language into its short log name, and gives an empty text for a value outside the enum's
// range, such as -1.
std::string LanguageMemberName(CONSTANTS::SupportedLanguages language) {
    // Indexed by the enum's value, so the order here has to follow SupportedLanguages: adding or
    // moving a language there needs the same change here, or the log names the wrong one.
    static const char* const names[] = {"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru",
                                        "sv", "id", "ja", "ko", "th", "vi", "zhHant", "zhHans", "tr"};
    // The bound is SupportedLanguagesCount and not the table's own length, so the table must hold
    // at least that many entries; it has 18.
    const int i = static_cast<int>(language);
    return i >= 0 && i < CONSTANTS::SupportedLanguagesCount ? names[i] : "";
}

// The marker is read only after the null test, so an event raised without one still logs, with an
// empty state.
std::string MarkerStateText(const ROOT_LocationMarker* marker) {
    return marker ? ROOT_LocationMarker::StateName(marker->state) : "";
}

// Gives the kind of timeline rather than its ID; CutsceneWatched logs this, while the timeline
// start and finish lines log the ID.
std::string TimelineTypeText(const ROOT_Timeline* timeline) {
    return timeline ? ROOT_Timeline::TimelineTypeName(timeline->timelineType) : "";
}

std::string TutorialIdText(const ROOT_Tutorial* tutorial) { return tutorial ? tutorial->ID() : ""; }

// "Root::TimelineEventACT": the C++ type with its namespace.
std::string QualifiedTypeName(const engine::Component* c) {
    // typeid on a dereferenced null pointer of a polymorphic type throws std::bad_typeid, so null
    // has to leave first.
    if (!c) return "";
    int status = 0;
    // typeid looks at the object and not at the pointer's declared type, so a derived class is
    // named as itself. The demangler turns "N4Root16TimelineEventACTE" into
    // "Root::TimelineEventACT" in a buffer it allocates with malloc; the unique_ptr therefore
    // releases it with std::free, as delete would be the wrong match.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*c).name(), nullptr, nullptr, &status), std::free);
    // The buffer is copied into the returned string before the unique_ptr frees it. If demangling
    // fails, the raw type name is logged instead, so the line still identifies the class.
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(*c).name());
}

// Object name, then its dynamic type in brackets. The outer null test is needed although both
// helpers accept null: without it a missing object would read as " ()".
std::string TextForm(const HiddenObject* ho) { return ho ? NameOf(ho) + " (" + QualifiedTypeName(ho) + ")" : ""; }

// Each flag followed by one blank, so the text ends with a blank.
std::string CoinsText(const std::vector<bool>& coins) {
    // The flags true, false, true become "True False True "; an empty list gives an empty text.
    std::string text;
    for (bool coin : coins) text += BoolText(coin) + " ";
    return text;
}

// A loaded level or cutscene plays its gameplay theme; the main menu and the map (empty id)
// and a debug level leave the music to others.
void SetContentTheme(const std::string& contentID) {
    // Both tests come before any manager is looked up: a debug level that is set blocks the change
    // for every content, and a blank contentID blocks it for that call.
    if (!StringExtension::IsBlank(ROOT_MainManager::DebugLevel()) || StringExtension::IsBlank(contentID)) return;
    ROOT_ThemeManager* themes = ROOT_ThemeManager::Current();
    if (!themes) return;
    // SplitLevelID receives these three by reference and fills them from contentID; location
    // starts at -1 so that it is never read uninitialised.
    int location = -1;
    std::string level, suffix;
    ROOT_LevelLauncher::SplitLevelID(contentID, location, level, suffix);
    // The level and its suffix are split apart only to separate them from the location; the theme
    // manager gets them joined again, next to the full ID.
    themes->SetContentTheme(contentID, location, level + suffix, 0.5f);
}

// Takes a pointer to a const ThemeConfig getter, so the main menu and the map share one function
// and differ only in the getter they pass.
void SetScreenTheme(Theme* (ThemeConfig::*screen)() const) {
    ROOT_ThemeManager* themes = ROOT_ThemeManager::Current();
    if (!themes) return;
    // The config is fetched when the event fires and not when the handler is added, so a config
    // assigned after Init is still used. With no config set, SetTheme is not called and nothing
    // changes.
    if (const ThemeConfig* config = themes->themeConfig.Get()) themes->SetTheme((config->*screen)(), -1);
}

}  // namespace

// Attaches the hub's built-in handlers to its own events. Each handler turns its arguments into
// text while the event is being raised and keeps no pointer afterwards, so the objects named need
// to live only for that call. Apart from the one that raises RefreshUI, the handlers capture
// nothing.
void ROOT_EventManager::Init() {
    // A repeated call must do nothing: adding the handlers a second time would log each event
    // twice and raise RefreshUI twice for one loaded content.
    if (initialized_) return;
    initialized_ = true;
    ApplicationStarted.Add(this, []() { LogRootEvent("Application started", "", {}); });
    ContentLoaded.Add(this, [](const std::string& levelID) { LogRootEvent("Content loaded.", "Level ID", {levelID}); });
    // Loading any content also refreshes the UI, including the blank ID that stands for the main
    // scene. The captured this is the hub that owns both events, so it is valid whenever the
    // handler runs.
    ContentLoaded.Add(this, [this](const std::string&) { RefreshUI.Raise(); });
    ContentLoaded.Add(this, [](const std::string& contentID) { SetContentTheme(contentID); });
    // The main menu and the map load with a blank content ID, which SetContentTheme ignores, so
    // their music is chosen by these two events. MainMenuState and MapState report them after
    // EnterMainScene has finished.
    MainMenuLoaded.Add(this, []() { SetScreenTheme(&ThemeConfig::MainMenuTheme); });
    MapLoaded.Add(this, []() { SetScreenTheme(&ThemeConfig::MapMenuTheme); });
    // NameOf takes the base engine::Component, so Menu and the other component classes passed to
    // it must be fully defined here; with a forward declaration alone the conversion would not
    // compile.
    MenuShown.Add(this, [](Menu* menu) { LogRootEvent("Menu shown", "Menu", {NameOf(menu)}); });
    MenuBackgroundShown.Add(this, [](MenuBackground* background) { LogRootEvent("Menu shown", "Beckground", {NameOf(background)}); });
    SceneTransitionEnded.Add(this, []() { LogRootEvent("Menu Transition ended", "", {}); });
    LocationMarkerStateShown.Add(this, [](ROOT_LocationMarker* marker) { LogLevelEvent("Menu shown", "Marker name / State", {NameOf(marker), MarkerStateText(marker)}); });
    // Where a label lists several names, the values follow in the same order: a change from
    // English to Polish logs "en" and "pl" under "Old / New". Keep the two in step when editing a
    // handler.
    LanguageChanged.Add(this, [](CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) { LogRootEvent("Language changed", "Old / New", {LanguageMemberName(oldLanguage), LanguageMemberName(newLanguage)}); });
    LanguageSpritesLoaded.Add(this, []() { LogRootEvent("LanguageSpritesLoaded", "", {}); });
    HowToPlayClicked.Add(this, []() { LogRootEvent("How To Play button clikced", "", {}); });
    ControlsUpdated.Add(this, []() { LogRootEvent("Controls Updated", "", {}); });
    ButtonClick.Add(this, [](Button* btn) { LogRootEvent("Button clicked", "Button", {NameOf(btn)}); });
    PopupShow.Add(this, [](Popup* popup) { LogRootEvent("Popup show.", "Popup", {NameOf(popup)}); });
    PopupHide.Add(this, [](Popup* popup) { LogRootEvent("Popup hide.", "Popup", {NameOf(popup)}); });
    ReturnToPopupView.Add(this, [](Popup* popup) { LogRootEvent("Return to popup view", "Popup", {NameOf(popup)}); });
    DownloadPopupClosed.Add(this, [](const std::string& popupType, const std::string& connectionType, bool canceled) { LogRootEvent("Download popup closed", "Type / Connection / Canceled", {popupType, connectionType, BoolText(canceled)}); });
    LevelStarted.Add(this, [](const std::string& levelID) { LogDefaultEvent("Level started", "Level Name", {levelID}); });
    GameplayStarted.Add(this, [](const std::string& levelID) { LogLevelEvent("GameplayStarted", "LevelID", {levelID}); });
    GameplayFinished.Add(this, [](const std::string& levelID) { LogLevelEvent("GameplayFinished", "LevelID", {levelID}); });
    LevelStateSkipped.Add(this, [](bool isGameplay, bool levelWithCutscenes) { LogRootEvent("Timeline skipped.", "IsGameplay / Level With Cutscenes", {BoolText(isGameplay), BoolText(levelWithCutscenes)}); });
    // The coins go in as one value, not one per coin: a first completion with coins true and false
    // logs the level ID, "True" and "True False ".
    LevelComplete.Add(this, [](const std::string& levelID, bool firstComplete, const std::vector<bool>& coinsEarned) { LogRootEvent("Level complete.", "Level name / First complete / Coins Array", {levelID, BoolText(firstComplete), CoinsText(coinsEarned)}); });
    LevelFailed.Add(this, [](const std::string& levelID) { LogDefaultEvent("Level failed", "Level Name", {levelID}); });
    LevelKeepPlayingAfterFail.Add(this, [](const std::string& levelID) { LogDefaultEvent("Level keep playing after fail", "Level Name", {levelID}); });
    LevelRestarted.Add(this, [](const std::string& levelID) { LogDefaultEvent("Level restarted", levelID, {}); });
    LevelFinished.Add(this, [](const std::string& levelID) { LogDefaultEvent("Level Finished", "Level name", {levelID}); });
    LevelEnded.Add(this, [](const std::string& levelID) { LogDefaultEvent("Level Ended", "Level ID", {levelID}); });
    TimelineStarted.Add(this, [](ROOT_Timeline* tl) { LogRootEvent("Timeline started.", "TimelineID", {FUNCTIONS::GetID(tl)}); });
    TimelineFinished.Add(this, [](ROOT_Timeline* tl, bool lastStepSkipped) { LogRootEvent("Timeline finished.", "TimelineID/ Last step skipped", {FUNCTIONS::GetID(tl), BoolText(lastStepSkipped)}); });
    // The type is the event's most derived class, so the line tells which kind of step started
    // even though the hub only passes a TimelineEvent pointer.
    TimelineEventStarted.Add(this, [](TimelineEvent* te) { LogRootEvent("Timeline event started.", "Timeline Event Type / Timeline Event ID", {QualifiedTypeName(te), FUNCTIONS::GetID(te)}); });
    CutsceneStarted.Add(this, [](const std::string& contentID) { LogLevelEvent("CutsceneStarted", "ContentID", {contentID}); });
    CutsceneFinished.Add(this, [](const std::string& contentID) { LogLevelEvent("CutsceneFinished", "ContentID", {contentID}); });
    // The timeline is logged by type name, with an empty text for null, while state and last step
    // stay plain numbers.
    CutsceneWatched.Add(this, [](const std::string& levelName, ROOT_Timeline* timeline, int state, int lastStepNumber) { LogDefaultEvent("Scene watched", "Level name / timeline type / state / last step", {levelName, TimelineTypeText(timeline), std::to_string(state), std::to_string(lastStepNumber)}); });
    CutsceneWatchedFirstTime.Add(this, [](const std::string& levelName, const std::string& levelType) { LogLevelEvent("Cutscene watched for the first time without skipping", "Level / Level type", {levelName, levelType}); });
    GameCutsceneWatchedFirstTime.Add(this, [](const std::string& gameCutsceneName) { LogLevelEvent("Game cutscene watched for the first time without skipping", "Which one", {gameCutsceneName}); });
    // The handler has to accept all the event's arguments; the timeline is left unnamed because
    // only the level is logged. The credits handlers below drop their flags in the same way.
    PlayingCutsceneIsolated.Add(this, [](const std::string& levelName, ROOT_Timeline*) { LogDefaultEvent("Scene played from Scene Preview Popup", "Level Name", {levelName}); });
    CreditsStarted.Add(this, [](bool, bool) { LogRootEvent("Credits Started", "", {}); });
    CreditsFinished.Add(this, [](bool) { LogRootEvent("Credits Finished", "", {}); });
    AnimationStarted.Add(this, [](Actor* actor, const std::string& animationName) { LogDefaultEvent("Actor started playing animation.", "Actor / Actor ID / Animation", {NameOf(actor), FUNCTIONS::GetID(actor), animationName}); });
    AnimationEnded.Add(this, [](Actor* actor, const std::string& animationName) { LogDefaultEvent("Actor ended playing animation:.", "Actor / Animation", {NameOf(actor), animationName}); });
    PathWalkerReachedTarget.Add(this, [](PathWalker* pw, ROOT_PathTarget* pt) { LogLevelEvent("Path Walker reached target: ", "Path Walker / Path Target", {NameOf(pw), NameOf(pt)}); });
    // The actor arrives as a plain engine::Component, which is enough for NameOf; no actor class
    // is needed to log it.
    ClickableActorReachedTarget.Add(this, [](engine::Component* ca, ROOT_PathTarget* pt) { LogLevelEvent("Clickable actor reached target.", "Actor / Target", {NameOf(ca), NameOf(pt)}); });
    TogglableEnabled.Add(this, [](engine::GameObject* obj) { LogLevelEvent("Item enabled: ", NameOf(obj), {}); });
    HiddenObjectFound.Add(this, [](HiddenObject* ho) { LogLevelEvent("Hidden object found.", "Object", {TextForm(ho)}); });
    AutoplayTargetFound.Add(this, [](engine::GameObject* target) { LogLevelEvent("Autplay target found", "Name", {NameOf(target)}); });
    TutorialClickForced.Add(this, [](engine::GameObject* target) { LogLevelEvent("Tutorial click forced", "Name", {NameOf(target)}); });
    SelectableMapEnabled.Add(this, [](SelectableMap* map) { LogDefaultEvent("Selectable map enabled", "Name", {NameOf(map)}); });
    SelectableMapDisabled.Add(this, [](SelectableMap* map) { LogDefaultEvent("Selectable map disabled", "Name", {NameOf(map)}); });
    SelectableMapActivated.Add(this, [](SelectableMap* map) { LogDefaultEvent("Selectable map activated", "Name", {NameOf(map)}); });
    SelectableMapDeactivated.Add(this, [](SelectableMap* map) { LogDefaultEvent("Selectable map deactivated", "Name", {NameOf(map)}); });
    BonusEarned.Add(this, [](TimeManagement::BonusType bt, int seriesSize, int score) { LogLevelEvent("Earned bonus.", "Bonus type / Series Size / Score", {TimeManagement::BonusTypeName(bt), std::to_string(seriesSize), std::to_string(score)}); });
    ObjectiveOpened.Add(this, []() { LogLevelEvent("Objective opened", "", {}); });
    // The objective itself is not logged, so 2 of 5 steps appears as "2" and "5" without saying
    // which objective moved.
    SideObjectiveProgress.Add(this, [](ROOT_Objective*, int currentProgress, int targetProgress) { LogLevelEvent("Side objective progress changed.", "Current / Target", {std::to_string(currentProgress), std::to_string(targetProgress)}); });
    SideObjectiveComplete.Add(this, [](ROOT_Objective*, bool success) { LogLevelEvent("Side objective complete.", "Success", {BoolText(success)}); });
    MinigameStarted.Add(this, [](ROOT_Minigame* minigame) { LogLevelEvent("MinigameStarted", "Minigame", {NameOf(minigame)}); });
    // The event passes the type before the source, but the label lists the source first, so the
    // values are swapped on purpose: 50, "reward", "chest" logs as "50", "chest", "reward". The
    // three currency handlers below do the same, with target in place of source for the spent
    // ones.
    VirtualCurrencyEarned.Add(this, [](int amount, const std::string& sourceType, const std::string& source) { LogLevelEvent("Virtual Currency Earned", "Amount / Source / Source Type", {std::to_string(amount), source, sourceType}); });
    VirtualCurrencySpent.Add(this, [](int amount, const std::string& targetType, const std::string& target) { LogLevelEvent("Virtual Currency Spent", "Amount / Target / Target Type", {std::to_string(amount), target, targetType}); });
    PremiumCurrencyEarned.Add(this, [](int amount, const std::string& sourceType, const std::string& source) { LogLevelEvent("Premium Currency Earned", "Amount / Source / Source Type", {std::to_string(amount), source, sourceType}); });
    PremiumCurrencySpent.Add(this, [](int amount, const std::string& targetType, const std::string& target) { LogLevelEvent("Premium Currency Spent", "Amount / Targett / Target Type", {std::to_string(amount), target, targetType}); });
    BoosterActivated.Add(this, [](const std::string& boosterName) { LogLevelEvent("BoosterActivated", "boosterName", {boosterName}); });
    BoosterClaimed.Add(this, [](const std::string& boosterName, const std::string& source) { LogLevelEvent("BoosterClaimed", "boosterName / source", {boosterName, source}); });
    // Logs the collectible's own collectibleName and not its object's name; a null collectible
    // gives an empty text.
    CollectiblePurchased.Add(this, [](Collectible* collectible, bool allCollectiblesPurchased, const std::string& locationName) { LogLevelEvent("Collectible purchased", "Name / All collectibles purchased", {collectible ? collectible->collectibleName : std::string(), BoolText(allCollectiblesPurchased), locationName}); });
    CollectibleUnlocked.Add(this, [](const std::string& collectibleName) { LogLevelEvent("Collectible unoked", "Collectible", {collectibleName}); });
    // The null test guards the TrimmedTitle call, so an event without an achievement logs an empty
    // title.
    AchievementUnlocked.Add(this, [](Achievement* achievement) { LogDefaultEvent("Achievement unlocked", "Title", {achievement ? achievement->TrimmedTitle() : ""}); });
    StoryAchievementUnlocked.Add(this, [](const std::string& title) { LogDefaultEvent("Story achievement unlocked", "Title", {title}); });
    // TutorialIdText covers a null tutorial, so the line is written with an empty ID.
    TutorialEventFinished.Add(this, [](ROOT_Tutorial* tutorial) { LogLevelEvent("Tutorial event finished.", "TutorialId", {TutorialIdText(tutorial)}); });
    TutorialFinished.Add(this, [](bool skipped) { LogDefaultEvent("Tutorial finished", "Skipped", {BoolText(skipped)}); });
    UITutorialSequenceFinished.Add(this, [](const std::string& sequenceID) { LogDefaultEvent("UI tutorial sequence finished", "sequence ID", {sequenceID}); });
    PlayerProfileSelected.Add(this, [](const std::string& profileName) { LogRootEvent("Player Profile selected", "Name", {profileName}); });
}

}  // namespace Root
