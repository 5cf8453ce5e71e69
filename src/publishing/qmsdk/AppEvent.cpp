/*
 * Builds the app events the game reports, fixing for each the exact event name and parameter keys.
 * Events without data go through Named, and those tied to a point in a level go through AtMoment;
 * the others fill their map in place. Numbers, flags and enum values are turned into text first,
 * as the map carries strings. Nothing is sent here: the result is handed to AppEventTracker. The
 * literals are what the library receives, so changing one changes the reported event.
 */
#include "publishing/qmsdk/AppEvent.h"

namespace qmsdk {

namespace {

// An event with an empty map, not a missing one, so parameters() has something to refer to.
AppEvent Named(const char* name) { return AppEvent(name, KeyValueMap()); }

// Shared shape of the cinematics and story events: "where" holds the level's text and "when" the
// moment's. The plain level events use the key "level" instead.
AppEvent AtMoment(const char* name, const Level& level, LevelMoment moment) {
    return AppEvent(name, KeyValueMap{{"where", level.ToString()}, {"when", Types::toString(moment)}});
}

}  // namespace

AppEvent AppEvent::LevelStarted(const Level& level) { return AppEvent("levelStart", KeyValueMap{{"level", level.ToString()}}); }

AppEvent AppEvent::LevelFailed(const Level& level) { return AppEvent("levelFailed", KeyValueMap{{"level", level.ToString()}}); }

// With 3 stars and no mouse found, the parameters beside the level are "stars" = "3" and "mouse" =
// "false".
AppEvent AppEvent::LevelCompleted(const Level& level, int stars, bool mouseFound) {
    return AppEvent("levelCompleted", KeyValueMap{{"level", level.ToString()},
                                                  {"stars", std::to_string(stars)},
                                                  {"mouse", mouseFound ? "true" : "false"}});
}

AppEvent AppEvent::TutorialStarted() { return Named("tutorialStart"); }
AppEvent AppEvent::TutorialCompleted() { return Named("tutorialCompleted"); }
AppEvent AppEvent::TutorialSkipped() { return Named("tutorialSkipped"); }

AppEvent AppEvent::CinematicsStarted(const Level& level, LevelMoment moment) {
    return AtMoment("cinematicsStarted", level, moment);
}
AppEvent AppEvent::CinematicsSkipped(const Level& level, LevelMoment moment) {
    return AtMoment("cinematicsSkipped", level, moment);
}
AppEvent AppEvent::CinematicsCompleted(const Level& level, LevelMoment moment) {
    return AtMoment("cinematicsCompleted", level, moment);
}
AppEvent AppEvent::StoryStarted(const Level& level, LevelMoment moment) { return AtMoment("storyStarted", level, moment); }
AppEvent AppEvent::StorySkipped(const Level& level, LevelMoment moment) { return AtMoment("storySkipped", level, moment); }
// Same event name as the overload above but without the "when" key, so a "storySkipped" event does
// not always carry a moment.
AppEvent AppEvent::StorySkipped(const Level& level) {
    return AppEvent("storySkipped", KeyValueMap{{"where", level.ToString()}});
}
AppEvent AppEvent::StoryCompleted(const Level& level, LevelMoment moment) {
    return AtMoment("storyCompleted", level, moment);
}

// Carries the new difficulty only; the previous one is not part of the event.
AppEvent AppEvent::DifficultyChanged(LevelDifficulty difficulty) {
    return AppEvent("difficultyChanged", KeyValueMap{{"difficulty", Types::toString(difficulty)}});
}

AppEvent AppEvent::HowToPlayClicked() { return Named("howToPlay"); }
AppEvent AppEvent::FacebookLike() { return Named("facebookLike"); }
AppEvent AppEvent::FacebookLogin() { return Named("facebookLogin"); }
AppEvent AppEvent::FacebookShare(const std::string& what) { return AppEvent("facebookShare", KeyValueMap{{"what", what}}); }
// The reported name is "shopItemBought", which differs from the method's name.
AppEvent AppEvent::ShopItemPurchased(const std::string& item) {
    return AppEvent("shopItemBought", KeyValueMap{{"item", item}});
}
// The argument goes out under "id", the same key as in AchievementUnlocked, so both events refer
// to an achievement alike.
AppEvent AppEvent::AchievementRead(const std::string& item) { return AppEvent("achievementRead", KeyValueMap{{"id", item}}); }
AppEvent AppEvent::AchievementUnlocked(const std::string& item) {
    return AppEvent("achievementUnlocked", KeyValueMap{{"id", item}});
}
AppEvent AppEvent::DiamondAchieved() { return Named("diamondAchieved"); }
// Reported as "fxMuted", apart from "musicMuted" for the music.
AppEvent AppEvent::SoundMuted() { return Named("fxMuted"); }
AppEvent AppEvent::MusicMuted() { return Named("musicMuted"); }
AppEvent AppEvent::MoreGamesClicked() { return Named("moreGamesClicked"); }
AppEvent AppEvent::MoreGamesGameClicked() { return Named("moreGamesGameClicked"); }
AppEvent AppEvent::MoreGamesGamePlayed() { return Named("moreGamesGamePlay"); }
AppEvent AppEvent::PlayerNameChanged(const std::string& name) { return AppEvent("playerName", KeyValueMap{{"name", name}}); }
AppEvent AppEvent::InviteFriend() { return Named("inviteFriend"); }

// The three values are passed on as given; an empty one still appears under its key.
AppEvent AppEvent::FacebookUserData(const std::string& fbId, const std::string& email, const std::string& name) {
    return AppEvent("facebookUserData", KeyValueMap{{"id", fbId}, {"email", email}, {"name", name}});
}

AppEvent AppEvent::PlayerId(const std::string& id) { return AppEvent("playerId", KeyValueMap{{"id", id}}); }

}  // namespace qmsdk
