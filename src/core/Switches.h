#pragma once
#include <string>

#include "core/CONSTANTS.h"
#include "core/Reach.h"

namespace Root {

// The switches a world runs with: defaults until the main configuration copies its own
// (ROOT_MainConfig's initialisation), gone with the world. Reach<Switches>().
struct Switches {
    bool achievements = false, collectibles = false, splashScreen = false, scenePreview = false;
    bool showMissingTranslation = false, showTranslation = false;
    std::string missingTranslationSign, translationSign;
    float loadingScreenMinTime = 0;
    std::string collectiblesRequiredLevel;
    bool runMethodFromDebug = false;
    std::string logFileName;  // set when the app root starts
    // Stored but ignored: content always loads from bundles (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES).
    bool loadAssetsFromBundles = true;
    CONSTANTS::SupportedLanguages language = CONSTANTS::SupportedLanguages::en;

    // These follow the main configuration in use: read from it while there is one (and kept,
    // so they hold once it is gone), set on both.
    bool DebugMode();
    void DebugMode(bool value);
    bool OnlineMode();
    void OnlineMode(bool value);
    bool UseSheetImporter();
    void UseSheetImporter(bool value);

private:
    bool debugMode_ = false, onlineMode_ = false, useSheetImporter_ = false;
};

// The current world's switches. Without a world they read as their defaults, and what is set
// then is lost: nothing outlives a world.
template <>
struct Lookup<Switches> {
    static Switches& Find();
};

}  // namespace Root
