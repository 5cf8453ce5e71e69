#pragma once
#include <string>
#include <vector>

#include "core/HowToPlayHint.h"
#include "core/LinkButtonParams.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "core/Reach.h"
#include "core/Services.h"

namespace Root {

// The main configuration, a component of the "config" scene. Its fields come with the scene;
// Init makes it the one in use (Reach<ROOT_MainConfig>()) and copies its switches into CONSTANTS.
class ROOT_MainConfig : public engine::Component {
public:
    // The world's configuration in use; it outlives the component.
    struct InUse {
        engine::Weak<ROOT_MainConfig> config;
    };
    // Makes config the world's configuration in use (null: none).
    static void Use(ROOT_MainConfig* config) { Service<InUse>().config.Reset(config); }
    // Some episode (chapter) of the app root's level hierarchy has this id.
    bool EpisodeExists(const std::string& episodeID) const;
    static bool ChapterExists(const std::string& chapterID);

    // Sheets and data sources
    std::string mainSpreadSheetId;
    bool onlineMode = false;
    bool useSheetImporter = false;
    bool UseAccessToken = false;
    std::string AccessToken;
    std::string MainSpreadSheetName = "MainSpreadSheet";
    std::string CutscenesSpreadSheetName = "Cutscenes";
    std::string StoryLevelsSheetName = "StoryLevels";
    std::string NavbarsSheetName = "Navbars";
    std::string ResourcesSheetName = "Resources";
    std::string SpreadsheetsSheetName = "Spreadsheets";
    std::string MasterValuesSheetName = "MasterValues";
    std::string LocationsSheetName = "Locations";
    std::string TutorialsSheetName = "Tutorials";
    std::string BalanceSheetName = "Balance";
    std::string GameplaySpreadSheetName = "GameplayDocument";
    std::string StorySpreadSheetName = "StoryDocument";
    static inline const std::string DefaultCutscenesSceneName = "00_cutscenes";
    std::string cutscenesSceneName = DefaultCutscenesSceneName;
    // Video files (paths under the data folder) that story scripts play when assets do not
    // come from content bundles.
    std::vector<std::string> videoClips;

    // Levels and progress
    std::string lastLevel;
    bool _disableHintsAfterCertainLevel = false;
    std::string _lastLevelWithHints;
    bool _enableAchievements = true;
    bool _enableCollectibles = true;
    std::string _collectiblesRequiredLevel;
    bool _enableScenePreview = true;
    // What the default publishing manager offers: consent to the privacy policy before
    // anything else in the main menu, with these links; the language button; the social page.
    bool requirePrivacyPolicy = false;
    std::vector<LinkButtonParams> privacyPolicyLinks;
    bool allowLanguageButton = true;
    bool showFacebookButton = false;
    std::string facebookAddress;  // an http or https address

    // Presentation and timing
    bool debugMode = false;
    bool debugMultiOrders = false;
    bool showSplashScreen = true;
    bool showMissingTranslationSign = true;
    std::string missingTranslationSign = "#";
    bool showTranslationSign = false;
    std::string translationSign = "%";
    float _outroDelay = 3.0f;
    float loadingScreenMinTime = 3.0f;
    std::vector<std::string> projectLoadingScreenHints;
    std::vector<HowToPlayHint> howToPlayHints;  // the settings popup's how-to-play panel
    bool useController = false;
    bool DisallowCombo = false;
    float _inRowComboLabelExtraOffset = 20.0f;
    float _bonusScoreShowDelay = 0.2f;

    bool Initialised = false;

    bool UseSheetImporter() const { return useSheetImporter; }
    const std::string& CutscenesSceneName() const { return cutscenesSceneName; }
    const std::string& LastLevel() const { return lastLevel; }
    bool DisableHintsAfterCertainLevel() const { return _disableHintsAfterCertainLevel; }
    const std::string& LastLevelWithHints() const { return _lastLevelWithHints; }
    bool DebugMultiOrders() const { return debugMode && debugMultiOrders; }
    float OutroDelay() const { return _outroDelay; }
    float InRowComboExtraOffset() const { return _inRowComboLabelExtraOffset; }
    float BonusScoreShowDelay() const { return _bonusScoreShowDelay; }

    virtual void Init();
};

// The world's configuration in use; null before one is used or once it is destroyed.
template <>
struct Lookup<ROOT_MainConfig> {
    static ROOT_MainConfig* Find() { return Service<ROOT_MainConfig::InUse>().config.Get(); }
};

}  // namespace Root
