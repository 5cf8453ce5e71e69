/*
 * Puts a configuration component into force: it is registered as the world's configuration, its
 * fields are copied into the shared Switches, and the debug manager's Init runs last. The two id
 * checks pass the question to the app root and answer false while there is none.
 */
#include "core/ROOT_MainConfig.h"

#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"

namespace Root {

void ROOT_MainConfig::Init() {
    // A configuration scene opened without the base scene hands over to it.
    if (!Reach<IAppRoot>()) {
        FUNCTIONS::OpenBaseScene();
        return;
    }
    ROOT_MainConfig::Use(this);
    // These are copies: a field changed on the component afterwards does not reach Switches until
    // Init runs again.
    Reach<Switches>().achievements = _enableAchievements;
    Reach<Switches>().collectibles = _enableCollectibles;
    Reach<Switches>().scenePreview = _enableScenePreview;
    Reach<Switches>().collectiblesRequiredLevel = _collectiblesRequiredLevel;
    Reach<Switches>().splashScreen = showSplashScreen;
    Reach<Switches>().showTranslation = showTranslationSign;
    Reach<Switches>().showMissingTranslation = showMissingTranslationSign;
    Reach<Switches>().missingTranslationSign = missingTranslationSign;
    Reach<Switches>().translationSign = translationSign;
    Reach<Switches>().DebugMode(debugMode);
    Reach<Switches>().OnlineMode(onlineMode);
    Reach<Switches>().loadingScreenMinTime = loadingScreenMinTime;
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->Init();
    // Stays false when Init handed over to the base scene, because that path returns before
    // anything is registered or copied.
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
