#include "core/ROOT_MainConfig.h"

#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"

namespace Root {

void ROOT_MainConfig::Init() {
    // A configuration scene opened without the base scene hands over to it.
    if (!Reach<IAppRoot>()) {
        FUNCTIONS::OpenBaseScene();
        return;
    }
    ROOT_MainConfig::Use(this);
    CONSTANTS::IF_ENABLE_ACHIEVEMENTS() = _enableAchievements;
    CONSTANTS::IF_ENABLE_COLLECTIBLES() = _enableCollectibles;
    CONSTANTS::IF_ENABLE_SCENE_PREVIEW() = _enableScenePreview;
    CONSTANTS::COLLECTIBLES_REQUIRED_LEVEL() = _collectiblesRequiredLevel;
    CONSTANTS::IF_SHOW_SPLASHSCREEN() = showSplashScreen;
    CONSTANTS::IF_SHOW_TRANSLATION() = showTranslationSign;
    CONSTANTS::IF_SHOW_MISSING_TRANSLATION() = showMissingTranslationSign;
    CONSTANTS::MISSING_TRANSLATION_SIGN() = missingTranslationSign;
    CONSTANTS::TRANSLATION_SIGN() = translationSign;
    CONSTANTS::IF_DEBUG_MODE(debugMode);
    CONSTANTS::IF_ONLINE_MODE(onlineMode);
    CONSTANTS::LOADING_SCREEN_MIN_TIME() = loadingScreenMinTime;
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->Init();
    Initialised = true;
}

bool ROOT_MainConfig::EpisodeExists(const std::string& episodeID) const {
    IAppRoot* root = Reach<IAppRoot>();
    return root && root->EpisodeExists(episodeID);
}

bool ROOT_MainConfig::ChapterExists(const std::string& chapterID) {
    IAppRoot* root = Reach<IAppRoot>();
    return root && root->ChapterExists(chapterID);
}

}  // namespace Root
