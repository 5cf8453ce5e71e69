/*
 * Gathers the names, keys and numbers that the game shares, as static members that need no object.
 * Fixed values are defined in place, while those that depend on the running world are functions.
 * The language and the privacy-policy answer are overloaded pairs: a call without an argument
 * reads and a call with one writes. Several values are repeated under a second name or in another
 * class, so a change to one may not reach its twin.
 */
#pragma once
#include <string>
#include <vector>

namespace Root {

// Global names, numbers and switches. Switches with behaviour are get/set function pairs.
class CONSTANTS {
public:
    // The values run from en = 0 to tr = 17 without gaps. The settings store receives the
    // language's name, not this number.
    enum class SupportedLanguages { en, pl, de, es, fr, it, nl, pt, ru, sv, id, ja, ko, th, vi, zhHant, zhHans, tr };
    // Has to equal the number of enumerators above, so a new language raises it by one.
    static constexpr int SupportedLanguagesCount = 18;

    // --- Fixed for this build ---
    // Always on; a stored Switches::loadAssetsFromBundles is kept but ignored.
    static bool IF_LOAD_ASSETS_FROM_BUNDLES() { return true; }

    // These flags are fixed when the program is compiled. Code under a plain if on a false flag
    // never runs but still has to compile.
    static constexpr bool IF_FORCE_STREAMING_ASSETS = false;
    static constexpr bool IS_RUNNING_ON_SWITCH = false;
    static constexpr bool FLAG_PC = false;
    static constexpr bool FLAG_TAP = true;
    static constexpr bool FLAG_MOBILE = true;

    // --- Copied from the main configuration when it initialises; the current world's ---
    static SupportedLanguages LANGUAGE();
    // Flags the translations as reloading, stores the language and starts the reload.
    static void LANGUAGE(SupportedLanguages value);
    static bool PRIVACY_POLICY_ACCEPTED();
    // Writes only the stored answer: where the publisher requires no policy, the getter still
    // gives true after false has been written.
    static void PRIVACY_POLICY_ACCEPTED(bool value);

    // --- Files ---
    static std::string LOG_FILE_DIRECTORY();  // <save folder>/log
    static std::string BUILD_CONFIG_FILE_DIRECTORY();  // <save folder>/config
    static inline const std::string BUILD_CONFIG_FILE_NAME = "build_config.json";
    static inline const std::string defaultSaveVersion = "0.0";
    static inline const std::vector<std::string> SplashScreenImageFormats = {".png", ".jpg"};

    // --- Scene names and paths ---
    static inline const std::string MainSceneName = "main";
    static inline const std::string SplashScreenSceneName = "splash";
    static inline const std::string SpawnedObjectsSceneName = "spawned_objects";
    static std::string RESOURCES_PATH();
    static inline const std::string ASSET_BUNDLES_DIR_PC = "WindowsAssetBundles";
    static inline const std::string ASSET_BUNDLES_DIR_ANDROID = "AndroidAssetBundles";
    // ASSET_BUNDLES_PATH_IOS spells the same folder name as a literal of its own, so a change here
    // does not reach it.
    static inline const std::string ASSET_BUNDLES_DIR_IOS = "iOSAssetBundles";
    static std::string ASSET_BUNDLES_PATH_PC();
    static std::string ASSET_BUNDLES_PATH_ANDROID();
    static std::string ASSET_BUNDLES_PATH_IOS();
    // The general path is the Android one, and ASSET_BUNDLES_DIR below makes the same choice;
    // switching platform means changing both.
    static std::string ASSET_BUNDLES_PATH() { return ASSET_BUNDLES_PATH_ANDROID(); }
    // Takes its value from ASSET_BUNDLES_DIR_ANDROID, which must therefore stay declared above it.
    static inline const std::string ASSET_BUNDLES_DIR = ASSET_BUNDLES_DIR_ANDROID;
    static inline const std::string SETTINGS_PATH = "Settings";
    static inline const std::string ASSET_BUNDLES_SETTINGS = "AssetBundlesSettings";
    static inline const std::string BUILD_INFO_SETTINGS = "BuildInfo";
    static inline const std::string CURRENCY_IMAGE_PATH = "F2P";
    static inline const std::string PREMIUM_CURRENCY_IMAGE_NAME = "diamond";
    static inline const std::string TIMELINE_EVENT_AWARD_IMAGE_PATH = "TimelineRewards";
    static inline const std::string MINIGAME_PREVIEW_FILE_EXTENSION = ".png";

    // --- Settings-store keys ---
    static inline const std::string MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
    static inline const std::string SOUND_VOLUME_KEY = "SOUND_VOLUME_KEY";
    static inline const std::string FULLSCREEN_KEY = "FULLSCREEN_KEY";
    static inline const std::string FIRST_LAUNCH_KEY = "FIRST_LAUNCH_KEY";
    // From here on the stored text differs from the constant's name, as the key has no _KEY
    // ending. Code should pass the constant and not retype its name.
    static inline const std::string CONTINUE_AFTER_RESTART_KEY = "CONTINUE_AFTER_RESTART";
    static inline const std::string CONTINUE_SCENE_NAME_KEY = "CONTINUE_SCENE_NAME";
    static inline const std::string VIEWER_ACTORS_KEY = "VIEWER_ACTORS";
    static inline const std::string VIEWER_SKELETONS_KEY = "VIEWER_SKELETONS";
    static inline const std::string SAVED_RATE_US_COUNT = "RatePopupShownCount";
    static inline const std::string LANGUAGE_KEY = "LANGUAGE";
    // The text is what the store is searched for. With any other text PRIVACY_POLICY_ACCEPTED
    // would find nothing, fall back to 0 and treat an earlier acceptance as missing.
    static inline const std::string PRIVACY_POLICY_KEY = "PRIVACY_POLISY";

    // --- Content-bundle names ---
    static inline const std::string ASSET_BUNDLE_PREFIX = "ab_";
    // This and the next three prefixes also begin with ASSET_BUNDLE_PREFIX. A name such as
    // "ab_theme_x" matches both, so code that sorts bundles by prefix has to try the longer ones
    // first.
    static inline const std::string ASSET_BUNDLE_THEME_PREFIX = "ab_theme_";
    static inline const std::string ASSET_BUNDLE_SCENE_PREFIX = "ab_scene_";
    static inline const std::string ASSET_BUNDLE_LANGUAGE_PREFIX = "ab_language_";
    static inline const std::string ASSET_BUNDLE_FONT_PREFIX = "ab_font_";
    // A whole bundle name, not a prefix, though it starts with "ab_" too.
    static inline const std::string ASSET_BUNDLE_LOADING_NAME = "ab_loading";

    // --- Separators ---
    static constexpr char TIMELINE_SHEET_SEPARATOR = '@';
    static constexpr char CSV_SEPARATOR = ';';
    // A string, unlike the two single characters above, so it cannot be passed where a char is
    // expected.
    static inline const std::string MASTERVALUES_PARAMETER_SEPARATOR = "%";

    // --- Timeline parameter ids ---
    static inline const std::string SKELETON_ID = "skl";
    // The ids in this group are three letters long and all different. Some differ in one letter
    // only, such as skl and skn or btp, dtp and stp, so compare them whole and keep a new one
    // unique.
    static inline const std::string SKIN_ID = "skn";
    static inline const std::string SPEED_ID = "spd";
    static inline const std::string BUBBLE_ID = "bbl";
    static inline const std::string BUBBLE_TIP_ID = "btp";
    static inline const std::string SLOT_ID = "slt";
    static inline const std::string ATTACHMENT_ID = "atc";
    static inline const std::string FLIP_ID = "flp";
    static inline const std::string DONT_LOOP_ID = "dlp";
    static inline const std::string AMBIENT_ID = "amb";
    static inline const std::string STOP_ID = "stp";
    static inline const std::string POPUP_ID = "pop";
    static inline const std::string DIRECTION_ID = "dir";
    static inline const std::string AUTOCLOSE_BUBBLE_ID = "acb";
    static inline const std::string PROGRESS_FRAME_ID = "pgf";
    static inline const std::string SPEECH_VISUALS_ID = "vsl";
    static inline const std::string ROTATION_ID = "rot";
    static inline const std::string DONT_USE_BUBBLE_TIP_ID = "dtp";
    static inline const std::string ARROW_POINT_ID = "apt";

    // --- Content and resource names ---
    static inline const std::string GAME_INTRO_NAME = "Intro";
    static inline const std::string GAME_OUTRO_NAME = "Outro";
    static inline const std::string GAME_CREDITS_NAME = "Credits";
    static inline const std::string GAME_EVENT_STORY_NAME = "EventStory";
    static inline const std::string PREMIUM_CURRENCY_RESOURCE_NAME = "premium_currency";
    static inline const std::string VIRTUAL_CURRENCY_RESOURCE_NAME = "virtual_currency";
    static inline const std::string PLAYER_LIVES_RESOURCE_NAME = "player_lives";
    static inline const std::string CROWNS_RESOURCE_NAME = "crowns";
    // The text does not follow from the constant's name as "crowns" does above, so a search for
    // the resource has to use "money4".
    static inline const std::string DAILY_STARS_RESOURCE_NAME = "money4";
    static inline const std::string PRESTAGE_MANA_RESOURCE_NAME = "presteage_mana";
    static inline const std::string STAR_ID = "Star";
    static inline const std::string OBJECTIVE_ID = "Objective";
    static inline const std::string STAR_DIAMOND_ID = "StarDiamond";
    static inline const std::string SUMMARY_STAR_ID = "SummaryStar";

    // --- Numbers ---
    static constexpr int PIXEL_PER_UNIT = 100;
    static constexpr int RAYCAST_ACCESSOR_LAYER_INDEX = 12;
    static constexpr int BASE_SCENE_SIZE_X = 2048, BASE_SCENE_SIZE_Y = 1024;
    static constexpr int MIN_SCENE_SIZE_X = 1885, MIN_SCENE_SIZE_Y = 950;
    // As wide as the base scene but 128 pixels taller: 16:9, where the scene is 2:1.
    static constexpr int REFERENCE_RESOLUTION_SIZE_X = 2048, REFERENCE_RESOLUTION_SIZE_Y = 1152;
    static constexpr float MIN_SUPPORTED_ASPECT = 1.25f;
    static constexpr int HUD_VERTICAL_SIZE_X = 106;
    static constexpr int MAX_HUD_HORRIZONTAL_SIZE_Y = 160, MIN_HUD_HORRIZONTAL_SIZE_Y = 108;
    static constexpr float CUTSCENE_ZOOM_TIME = 1.0f;
    static constexpr float FADE_TIME = 0.1f;
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.5f, DEFAULT_SOUND_VOLUME = 0.5f;
    // StoryLevelSheetData starts its three premium rewards at a 1 of its own, not at this
    // constant.
    static constexpr int DEFAULT_PREMIUM_CURRENCY_REWARD = 1;
    static constexpr int EASY_DIFFICULTY = 0, MEDIUM_DIFFICULTY = 1, HARD_DIFFICULTY = 2;
    // StoryLevelSheetData has a fixed set of three star fields per difficulty, so raising this
    // number alone adds no threshold there.
    static constexpr int DEFAULT_AMMOUNT_OF_STARS_PER_LEVEL = 3;
    static constexpr bool IF_SHOW_TIMELINE_WARNINGS = false;

    // --- Defaults of a new profile slot ---
    static inline const std::string defaultPlayerName = "#blank_slot_name";
    // Holds the same text as defaultPlayerName in a separate string; changing one leaves the other
    // as it was.
    static inline const std::string DEFAULT_PLAYER_NAME = "#blank_slot_name";
    // Repeats the 0.5 of DEFAULT_SOUND_VOLUME and DEFAULT_MUSIC_VOLUME without referring to them.
    static constexpr float defaultSoundVolume = 0.5f, defaultMusicVolume = 0.5f;
    static constexpr bool defaultShowHints = true, defaultShowNotifications = true;
    static constexpr bool defaultPlayMusic = true, defaultPlaySound = true;
    // Equals MEDIUM_DIFFICULTY but is written as a number, so renumbering the difficulties would
    // change what a new profile starts with.
    static constexpr int defaultDifficulty = 1;
    static constexpr bool defaultShowTutorials = true;
};

}  // namespace Root
