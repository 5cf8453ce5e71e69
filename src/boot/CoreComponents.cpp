/*
 * Fills the component registry, so that scene files can name the game's components and set their
 * fields by text. One long function registers many types itself, as a name with its field keys and
 * member pointers, and calls the subsystems' own functions for the rest. Two codecs stand ahead of
 * it and turn an aspect setting and a language font entry into JSON and back; they report bad
 * input through the load context and a false result. The registration has to run before a scene
 * that uses these names is loaded.
 */
#include "boot/CoreComponents.h"

#include "content/AudioComponents.h"
#include "debug/AnimationViewer.h"
#include "debug/AnimationViewerComponents.h"
#include "debug/ROOT_CommonDebugPanel.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/ConfirmationPopup.h"
#include "ui/CutsceneCommonFrame.h"
#include "ui/ROOT_DebugPanel.h"
#include "debug/ROOT_DebugButtonsPanel.h"
#include "debug/ROOT_DebugTools.h"
#include "debug/ROOT_LevelDebugPanel.h"
#include "debug/ROOT_TimelineDebugPanel.h"
#include "debug/ROOT_TimelineErrorController.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_AssetsManager.h"
#include "content/ROOT_DownloadManager.h"
#include "content/ROOT_ScenesManager.h"
#include "content/ROOT_StreamingAssetsManager.h"
#include "boot/DebugLevelState.h"
#include "boot/CollectiblesState.h"
#include "boot/GameCreditsState.h"
#include "boot/GameCutsceneState.h"
#include "boot/GameIntroState.h"
#include "boot/GameOutroState.h"
#include "boot/LevelClearState.h"
#include "boot/LevelGameplayState.h"
#include "boot/LevelInitState.h"
#include "boot/LevelIntroState.h"
#include "boot/LevelOutroState.h"
#include "boot/LevelState.h"
#include "boot/MainMenuState.h"
#include "boot/MapState.h"
#include "boot/StoryAchievementsState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/MRG_BaseSceneLauncher.h"
#include "boot/ROOT_BaseSceneLauncher.h"
#include "core/ROOT_BezierPoint.h"
#include "core/ROOT_CameraConfig.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_HintManager.h"
#include "framework/ROOT_BalanceManager.h"
#include "core/ROOT_SplashScreenSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/anim/SkeletonAnimation.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MaterialManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "boot/ROOT_MainManager.h"
#include "core/ROOT_TimeManager.h"
#include "boot/SplashScreenState.h"
#include "boot/StartUpErrorWindow.h"
#include "core/State.h"
#include "core/StateManager.h"
#include "engine/app/EngineComponents.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "core/IPublishingManager.h"
#include "progress/AchievementComponents.h"
#include "progress/ROOT_ResourcesManager.h"
#include "progress/ROOT_SaveManager.h"
#include "progress/StoryAchievementComponents.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "publishing/ROOT_DefaultPublishingManager.h"
#include "mechanics/time_management/guidance/TM_GuidanceComponents.h"
#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"
#include "minigames/MinigameComponents.h"
#include "mechanics/time_management/model/TM_ModelComponents.h"
#include "mechanics/time_management/shell/TM_ShellComponents.h"
#include "mechanics/example/E_Parts.h"
#include "mechanics/match3/Match3Mechanic.h"
#include "mechanics/merge/MergeMechanic.h"
#include "mechanics/gameplay/GameplayComponents.h"
#include "ui/LoadingDim.h"
#include "ui/LoadingMenu.h"
#include "ui/Menu.h"
#include "ui/SkeletonPoseGraphic.h"
#include "core/CustomPrefabsConfig.h"
#include "core/FUNCTIONS.h"
#include "core/LanguageConfig.h"
#include "ui/NoticeWindow.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"
#include "screens/ScreenComponents.h"
#include "story/StoryComponents.h"
#include "ui/UiComponents.h"

namespace engine {

// A key aspect as an object of its fields; a field left out keeps its default.
template <>
struct FieldCodec<Root::AspectRatioSettings> {
    // Writes each field straight into v as its key comes up, so a read that fails can still leave
    // other fields of v changed. A caller has to go by the result and not use v after false. Every
    // problem is also reported through ctx, with the offending value or key in the message.
    static bool Read(const nlohmann::json& j, Root::AspectRatioSettings& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expects an aspect {\"aspectX\": .., \"aspectY\": .., \"cameraSize\": .., ...}, got " + JsonFile::Preview(j));
            return false;
        }
        // Turned false without ending the loop, so one pass reports all the bad fields. For
        // {"aspectX": "wide", "zoom": 2, "cameraSize": 5} there are two errors, one for the type
        // and one for the unknown key; cameraSize is still stored, and the result is false.
        bool ok = true;
        for (auto& [key, x] : j.items()) {
            // The chain turns a key into the address of the member it fills. A key matches in this
            // chain, in the vector one below or in neither, so at most one of the two pointers is
            // set, and two nulls mean an unknown key. A new field needs an entry in the chain of
            // its type and a line in Write.
            float* number = key == "aspectX" ? &v.aspectX : key == "aspectY" ? &v.aspectY : key == "cameraSize" ? &v.cameraSize
                          : key == "minBonusLabelCanvasOffset" ? &v.minBonusLabelCanvasOffset
                          : key == "additionalHudWidth" ? &v.additionalHudWidth : nullptr;
            Vec2* vector = key == "cameraPosition" ? &v.cameraPosition : key == "objectivesUIOffset" ? &v.objectivesUIOffset
                         : key == "boosterUIOffset" ? &v.boosterUIOffset : nullptr;
            if (number) {
                if (!JsonReader::ToFloat(x, *number)) {
                    ctx.Error("aspect field " + key + " expects a number, got " + JsonFile::Preview(x));
                    ok = false;
                }
            } else if (vector) {
                // The nested read stands before "&& ok" so that it runs even when an earlier field
                // has failed. The other way round, a false ok would skip it, and the vector would
                // neither be stored nor have its own errors reported.
                ok = FieldCodec<Vec2>::Read(x, *vector, ctx) && ok;
            } else {
                // An unknown key is an error and is not skipped: a misspelt "aspecty" would
                // otherwise leave aspectY at its default without a word.
                ctx.Error("unknown aspect field " + key);
                ok = false;
            }
        }
        // Tested after the loop, because the keys can come in any order and aspectY may be left
        // out; the value v already held is then the one tested. It is skipped once ok is false, so
        // a field that was already reported does not bring a second message. With aspectY 0 or -9
        // the read fails, with 0.5 it passes.
        if (ok && v.aspectY <= 0) {
            ctx.Error("aspectY must be above 0");
            ok = false;
        }
        return ok;
    }
    // Writes all eight fields, also those still at their defaults. The keys have to stay the same
    // as in Read, which refuses a key it does not know: renaming one here alone would make written
    // settings fail to load. The vectors go through the Vec2 codec in both directions, so their
    // form is decided in one place.
    static nlohmann::json Write(const Root::AspectRatioSettings& v, SaveContext& ctx) {
        return {{"aspectX", v.aspectX},
                {"aspectY", v.aspectY},
                {"cameraSize", v.cameraSize},
                {"cameraPosition", FieldCodec<Vec2>::Write(v.cameraPosition, ctx)},
                {"objectivesUIOffset", FieldCodec<Vec2>::Write(v.objectivesUIOffset, ctx)},
                {"boosterUIOffset", FieldCodec<Vec2>::Write(v.boosterUIOffset, ctx)},
                {"minBonusLabelCanvasOffset", v.minBonusLabelCanvasOffset},
                {"additionalHudWidth", v.additionalHudWidth}};
    }
};

// A font-list entry: {"language": "zh-Hans", "fontName": "DroidSansFallback"}; the language
// by its name, as the settings store keeps it.
template <>
struct FieldCodec<Root::LanguageFontEntry> {
    // Both keys are required here, unlike in the aspect codec, and keys other than these two are
    // ignored. v is written only once a language has matched, so a failed read leaves it as it
    // was.
    static bool Read(const nlohmann::json& j, Root::LanguageFontEntry& v, LoadContext& ctx) {
        // The order of the tests matters: contains is asked before each [], since on a const json
        // object operator[] requires the key to be there, and is_object comes before both.
        if (!j.is_object() || !j.contains("language") || !j["language"].is_string() || !j.contains("fontName") ||
            !j["fontName"].is_string()) {
            ctx.Error("expects a language font {\"language\": \"zh-Hans\", \"fontName\": ..}, got " + JsonFile::Preview(j));
            return false;
        }
        const std::string name = j["language"].get<std::string>();
        // Tries each language number from 0 to SupportedLanguagesCount - 1 and compares its name.
        // This relies on the languages being numbered from 0 without gaps; one numbered at or past
        // the count could be written but would not be found again here.
        for (int i = 0; i < Root::CONSTANTS::SupportedLanguagesCount; ++i) {
            const auto language = static_cast<Root::CONSTANTS::SupportedLanguages>(i);
            // The comparison is exact: "zh-Hans" is found, but "zh-hans" is not and ends in the
            // unknown-language error.
            if (Root::FUNCTIONS::GetLanguageName(language) != name) continue;
            v.language = language;
            v.fontName = j["fontName"].get<std::string>();
            return true;
        }
        ctx.Error("unknown language " + JsonFile::Preview(j["language"]));
        return false;
    }
    // Uses the same GetLanguageName as the search in Read, so a written entry is found again as
    // long as no two languages share a name; with a shared one, the lower number would win.
    static nlohmann::json Write(const Root::LanguageFontEntry& v, SaveContext&) {
        return {{"language", Root::FUNCTIONS::GetLanguageName(v.language)}, {"fontName", v.fontName}};
    }
};

}  // namespace engine

namespace Root {

// Each entry pairs a text name with a C++ type; Field pairs a key with a member pointer, and Base
// names the C++ parent, whose fields are not listed again. Key and member are tied only by that
// entry: a member can be renamed together with its pointer, but a changed key or type name no
// longer matches the scene files that use the old one.
void RegisterCoreComponents() {
    // Stands before the guard, so it is called every time this function is, while everything after
    // the guard is left to the first call.
    engine::RegisterEngineComponents();
    auto& r = engine::ComponentRegistry::Global();
    // ROOT_MainManager stands for the whole list: it is registered second, so finding it means
    // that an earlier call got past this point. It is the only guard in this function, also for
    // the subsystem functions called further down. Renaming the entry without this test would let
    // a second call register everything again.
    if (r.Find("ROOT_MainManager")) return;

    r.Register<MainThreadActions>("MainThreadActions");
    r.Register<ROOT_MainManager>("ROOT_MainManager").Field("mainThreadActions", &ROOT_MainManager::mainThreadActions);
    r.Register<ROOT_BaseSceneLauncher>("ROOT_BaseSceneLauncher")
        .Field("useDebugLevel", &ROOT_BaseSceneLauncher::useDebugLevel)
        .Field("levelName", &ROOT_BaseSceneLauncher::levelName)
        .Field("levelDifficulty", &ROOT_BaseSceneLauncher::levelDifficulty)
        .Field("skipIntro", &ROOT_BaseSceneLauncher::skipIntro)
        .Field("skipGameplay", &ROOT_BaseSceneLauncher::skipGameplay)
        .Field("skipOutro", &ROOT_BaseSceneLauncher::skipOutro);
    // Adds no field of its own; what a scene can set on it comes through ROOT_BaseSceneLauncher.
    r.Register<Merge::MRG_BaseSceneLauncher>("MRG_BaseSceneLauncher").Base<ROOT_BaseSceneLauncher>();
    r.Register<GameManager>("GameManager");
    r.Register<StateManager>("StateManager");
    r.Register<State>("State");
    r.Register<SplashScreenState>("SplashScreenState").Base<State>();
    r.Register<ROOT_SplashScreenSettings>("ROOT_SplashScreenSettings")
        .Field("canvas", &ROOT_SplashScreenSettings::canvas)
        .Field("fadeTime", &ROOT_SplashScreenSettings::fadeTime)
        .Field("displayTime", &ROOT_SplashScreenSettings::displayTime)
        .Field("canvasGroup", &ROOT_SplashScreenSettings::canvasGroup)
        .Field("spriteSlot", &ROOT_SplashScreenSettings::spriteSlot);
    r.Register<MainMenuState>("MainMenuState").Base<State>();
    r.Register<MapState>("MapState").Base<State>();
    r.Register<GameCutsceneState>("GameCutsceneState").Base<State>();
    // The intro, outro and credits states name GameCutsceneState as their parent, not State, and
    // so reach State in two steps. Base has to follow the class declaration, so a changed parent
    // there means a change here.
    r.Register<GameIntroState>("GameIntroState").Base<GameCutsceneState>();
    r.Register<GameOutroState>("GameOutroState").Base<GameCutsceneState>();
    r.Register<GameCreditsState>("GameCreditsState").Base<GameCutsceneState>();
    r.Register<CollectiblesState>("CollectiblesState").Base<State>();
    r.Register<StoryAchievementsState>("StoryAchievementsState").Base<State>();
    r.Register<LevelState>("LevelState").Base<State>();
    r.Register<DebugLevelState>("DebugLevelState").Base<LevelState>();
    // This state and the next four are registered as children of State and not of LevelState; only
    // DebugLevelState above has LevelState as its parent.
    r.Register<LevelInitState>("LevelInitState").Base<State>();
    r.Register<LevelIntroState>("LevelIntroState").Base<State>();
    r.Register<LevelGameplayState>("LevelGameplayState").Base<State>();
    r.Register<LevelOutroState>("LevelOutroState").Base<State>();
    r.Register<LevelClearState>("LevelClearState").Base<State>();
    r.Register<ROOT_LevelLauncher>("ROOT_LevelLauncher");
    r.Register<StartUpErrorWindow>("StartUpErrorWindow").Field("message", &StartUpErrorWindow::message);
    r.Register<NoticeWindow>("NoticeWindow")
        .Field("message", &NoticeWindow::message)
        .Field("secondsShown", &NoticeWindow::secondsShown);
    r.Register<ROOT_TimeManager>("ROOT_TimeManager")
        .Field("url", &ROOT_TimeManager::url)
        .Field("urlDate", &ROOT_TimeManager::urlDate);
    // An entry without Field or Base, like this one, lists no keys for a scene file to set: the
    // component is placed on an object by name, and its values come from code.
    r.Register<ROOT_EventManager>("ROOT_EventManager");
    r.Register<ROOT_BezierPoint>("ROOT_BezierPoint")
        .Field("controlPointFirst", &ROOT_BezierPoint::controlPointFirst)
        .Field("controlPointSecond", &ROOT_BezierPoint::controlPointSecond)
        .Field("smoothCurve", &ROOT_BezierPoint::smoothCurve);
    r.Register<ROOT_HintManager>("ROOT_HintManager")
        .Field("hintPointerPrefab", &ROOT_HintManager::hintPointerPrefab)
        .Field("hintTimeCooldown", &ROOT_HintManager::hintTimeCooldown)
        .Field("hintSpawnDelay", &ROOT_HintManager::hintSpawnDelay);
    // The balance of the connected mechanic, reset for each level.
    r.Register<ROOT_BalanceManager>("ROOT_BalanceManager");
    // The key keeps the underscore of the member, so a scene has to write "_targetSceneObject";
    // the same goes for the other keys that begin with one.
    r.Register<HintPoint>("HintPoint").Field("_targetSceneObject", &HintPoint::_targetSceneObject);
    r.Register<ROOT_CameraManager>("ROOT_CameraManager")
        .Field("UICamera", &ROOT_CameraManager::UICamera)
        .Field("gameplayCamera", &ROOT_CameraManager::gameplayCamera)
        .Field("onTopCamera", &ROOT_CameraManager::onTopCamera)
        .Field("ingamePopupsCamera", &ROOT_CameraManager::ingamePopupsCamera)
        .Field("minigamePopupCamera1024x768", &ROOT_CameraManager::minigamePopupCamera1024x768)
        .Field("toolsCamera", &ROOT_CameraManager::toolsCamera)
        .Field("staticCamera", &ROOT_CameraManager::staticCamera);
    // The upper and lower aspects and the key aspects come once for gameplay and once for
    // cutscenes, while menus have only the upper and lower ones. A key aspect is written as the
    // object that the AspectRatioSettings codec above reads, so a bad one is reported by that
    // codec.
    r.Register<ROOT_CameraConfig>("ROOT_CameraConfig")
        .Field("useUpperLimit", &ROOT_CameraConfig::useUpperLimit)
        .Field("upperLimit", &ROOT_CameraConfig::upperLimit)
        .Field("UseShiftingHorizontallyCameraAndHUD", &ROOT_CameraConfig::UseShiftingHorizontallyCameraAndHUD)
        .Field("maxGameplayAspect", &ROOT_CameraConfig::maxGameplayAspect)
        .Field("keyGameplayAspects", &ROOT_CameraConfig::keyGameplayAspects)
        .Field("minGameplayAspect", &ROOT_CameraConfig::minGameplayAspect)
        .Field("hudOrientationBorderX", &ROOT_CameraConfig::hudOrientationBorderX)
        .Field("hudOrientationBorderY", &ROOT_CameraConfig::hudOrientationBorderY)
        .Field("hudAdditionalWidthBorderX", &ROOT_CameraConfig::hudAdditionalWidthBorderX)
        .Field("hudAdditionalWidthBorderY", &ROOT_CameraConfig::hudAdditionalWidthBorderY)
        .Field("maxCutsceneAspect", &ROOT_CameraConfig::maxCutsceneAspect)
        .Field("keyCutsceneAspects", &ROOT_CameraConfig::keyCutsceneAspects)
        .Field("minCutsceneAspect", &ROOT_CameraConfig::minCutsceneAspect)
        .Field("maxMenuAspect", &ROOT_CameraConfig::maxMenuAspect)
        .Field("minMenuAspect", &ROOT_CameraConfig::minMenuAspect);
    // Adds three switches, one each for menu, cutscene and gameplay, on top of the fields of its
    // parent. The aspects themselves are not repeated, since Base ties this entry to
    // ROOT_CameraConfig.
    r.Register<ROOT_LocationCameraConfig>("ROOT_LocationCameraConfig")
        .Base<ROOT_CameraConfig>()
        .Field("overrideGlobalMenuAspect", &ROOT_LocationCameraConfig::overrideGlobalMenuAspect)
        .Field("overrideGlobalCutsceneAspect", &ROOT_LocationCameraConfig::overrideGlobalCutsceneAspect)
        .Field("overrideGlobalGameplayAspect", &ROOT_LocationCameraConfig::overrideGlobalGameplayAspect);
    // Scenes name the debug component by the facade's name; what they get is the whole tools.
    r.Register<ROOT_DebugTools>("ROOT_DebugManager")
        .Base<ROOT_DebugManager>()
        .Field<bool>("autoplay", &ROOT_DebugTools::autoplay)
        .Field<float>("autoplayGameSpeed", &ROOT_DebugTools::autoplayGameSpeed)
        .Field<int>("autoplayLevelsToPlay", &ROOT_DebugTools::autoplayLevelsToPlay)
        .Field<int>("autoplayLevelsRange", &ROOT_DebugTools::autoplayLevelsRange)
        .Field<int>("autoplayRepeats", &ROOT_DebugTools::autoplayRepeats)
        .Field<bool>("playNextLevels", &ROOT_DebugTools::playNextLevels)
        .Field("rootLevelControl", &ROOT_DebugTools::rootLevelControl)
        .Field("debugControl", &ROOT_DebugTools::debugControl)
        .Field("buttonTemplate", &ROOT_DebugTools::buttonTemplate)
        .Field("debugPopup", &ROOT_DebugTools::debugPopup)
        .Field("minSceneFrame", &ROOT_DebugTools::minSceneFrame)
        .Field("aspectCommonFrame", &ROOT_DebugTools::aspectCommonFrame)
        .Field("debugScreen", &ROOT_DebugTools::debugScreen)
        .Field("debugText", &ROOT_DebugTools::debugText)
        .Field("animationViewer", &ROOT_DebugTools::animationViewer);
    r.Register<ROOT_DebugButtonsPanel>("ROOT_DebugButtonsPanel").Field("buttonName", &ROOT_DebugButtonsPanel::buttonName);
    // The keys follow the members letter for letter, including "timescaleDoubbleButton": a scene
    // has to spell it that way too, and a different spelling here would mean changing each scene
    // that uses it. Unlike the timeline and level panels below, this entry has no Base, so all the
    // keys it adds are in this list.
    r.Register<ROOT_CommonDebugPanel>("ROOT_CommonDebugPanel")
        .Field("_buttons", &ROOT_CommonDebugPanel::_buttons)
        .Field("debugUIButton", &ROOT_CommonDebugPanel::debugUIButton)
        .Field("debugPanelsButtons", &ROOT_CommonDebugPanel::debugPanelsButtons)
        .Field("mobilePanelHeight", &ROOT_CommonDebugPanel::mobilePanelHeight)
        .Field("mobileSpacing", &ROOT_CommonDebugPanel::mobileSpacing)
        .Field("mobileAddTopPadding", &ROOT_CommonDebugPanel::mobileAddTopPadding)
        .Field("timelineDebugPanelButton", &ROOT_CommonDebugPanel::timelineDebugPanelButton)
        .Field("timelineDebugPanel", &ROOT_CommonDebugPanel::timelineDebugPanel)
        .Field("panelOnColor", &ROOT_CommonDebugPanel::panelOnColor)
        .Field("panelOffColor", &ROOT_CommonDebugPanel::panelOffColor)
        .Field("timescaleZeroButton", &ROOT_CommonDebugPanel::timescaleZeroButton)
        .Field("timescaleHalfButton", &ROOT_CommonDebugPanel::timescaleHalfButton)
        .Field("timescaleOneButton", &ROOT_CommonDebugPanel::timescaleOneButton)
        .Field("timescaleDoubbleButton", &ROOT_CommonDebugPanel::timescaleDoubbleButton)
        .Field("mainMenuButton", &ROOT_CommonDebugPanel::mainMenuButton)
        .Field("mapMenuButton", &ROOT_CommonDebugPanel::mapMenuButton)
        .Field("journalButton", &ROOT_CommonDebugPanel::journalButton)
        .Field("introButton", &ROOT_CommonDebugPanel::introButton)
        .Field("outroButton", &ROOT_CommonDebugPanel::outroButton)
        .Field("creditsButton", &ROOT_CommonDebugPanel::creditsButton)
        .Field("completeLevelsButton", &ROOT_CommonDebugPanel::completeLevelsButton)
        .Field("targetLevelName", &ROOT_CommonDebugPanel::targetLevelName)
        .Field("debugPlayButton", &ROOT_CommonDebugPanel::debugPlayButton)
        .Field("autoplayButton", &ROOT_CommonDebugPanel::autoplayButton)
        .Field("autoplayLevelsTarget", &ROOT_CommonDebugPanel::autoplayLevelsTarget)
        .Field("autoplayGameSpeed", &ROOT_CommonDebugPanel::autoplayGameSpeed)
        .Field("autoplayRepeatLevels", &ROOT_CommonDebugPanel::autoplayRepeatLevels)
        .Field("openLogButton", &ROOT_CommonDebugPanel::openLogButton)
        .Field("toggleOnlineButton", &ROOT_CommonDebugPanel::toggleOnlineButton)
        .Field("testPushNotification", &ROOT_CommonDebugPanel::testPushNotification)
        .Field("resetAllAchievementsButton", &ROOT_CommonDebugPanel::resetAllAchievementsButton)
        .Field("resetSpecificAchievementButton", &ROOT_CommonDebugPanel::resetSpecificAchievementButton)
        .Field("unlockAchievementButton", &ROOT_CommonDebugPanel::unlockAchievementButton)
        .Field("achievementIDInputField", &ROOT_CommonDebugPanel::achievementIDInputField)
        .Field("outputPanel", &ROOT_CommonDebugPanel::outputPanel)
        .Field("outputText", &ROOT_CommonDebugPanel::outputText);
    // ROOT_DebugPanel is the parent here and for ROOT_LevelDebugPanel, so the parent's own fields
    // are listed in neither entry.
    r.Register<ROOT_TimelineDebugPanel>("ROOT_TimelineDebugPanel")
        .Base<ROOT_DebugPanel>()
        .Field("lineText", &ROOT_TimelineDebugPanel::lineText)
        .Field("commentText", &ROOT_TimelineDebugPanel::commentText)
        .Field("timelineLabel", &ROOT_TimelineDebugPanel::timelineLabel)
        .Field("reloadLineButton", &ROOT_TimelineDebugPanel::reloadLineButton)
        .Field("reloadLineDec3Button", &ROOT_TimelineDebugPanel::reloadLineDec3Button)
        .Field("undoLineButton", &ROOT_TimelineDebugPanel::undoLineButton)
        .Field("undo3LinesButton", &ROOT_TimelineDebugPanel::undo3LinesButton)
        .Field("undoToBeginButton", &ROOT_TimelineDebugPanel::undoToBeginButton)
        .Field("skipLineButton", &ROOT_TimelineDebugPanel::skipLineButton)
        .Field("skip3LinesButton", &ROOT_TimelineDebugPanel::skip3LinesButton)
        .Field("skipToEndButton", &ROOT_TimelineDebugPanel::skipToEndButton);
    r.Register<ROOT_TimelineErrorController>("ROOT_TimelineErrorController")
        .Field("reloadLevelButton", &ROOT_TimelineErrorController::reloadLevelButton)
        .Field("reloadMainSheetButton", &ROOT_TimelineErrorController::reloadMainSheetButton);
    // The size keys differ from those of the common panel: mobileBuildSpacing and
    // mobileBuildPanelHeight here, mobileSpacing and mobilePanelHeight there. Settings copied from
    // one panel to the other in a scene need their keys changed.
    r.Register<ROOT_LevelDebugPanel>("ROOT_LevelDebugPanel")
        .Base<ROOT_DebugPanel>()
        .Field("mobileBuildSpacing", &ROOT_LevelDebugPanel::mobileBuildSpacing)
        .Field("mobileBuildPanelHeight", &ROOT_LevelDebugPanel::mobileBuildPanelHeight)
        .Field("contentID", &ROOT_LevelDebugPanel::contentID)
        .Field("startIntroButton", &ROOT_LevelDebugPanel::startIntroButton)
        .Field("startGameplayButton", &ROOT_LevelDebugPanel::startGameplayButton)
        .Field("startOutroButton", &ROOT_LevelDebugPanel::startOutroButton)
        .Field("completeLevelButton", &ROOT_LevelDebugPanel::completeLevelButton)
        .Field("restartLevelButton", &ROOT_LevelDebugPanel::restartLevelButton)
        .Field("skipToNextLevelButton", &ROOT_LevelDebugPanel::skipToNextLevelButton)
        .Field("toggleAnimationViewerButton", &ROOT_LevelDebugPanel::toggleAnimationViewerButton)
        .Field("toggleFrameButton", &ROOT_LevelDebugPanel::toggleFrameButton)
        .Field("toggleAspectCommonFrameButton", &ROOT_LevelDebugPanel::toggleAspectCommonFrameButton)
        .Field("gridButton", &ROOT_LevelDebugPanel::gridButton)
        .Field("continueAfterRestartButton", &ROOT_LevelDebugPanel::continueAfterRestartButton)
        .Field("playPauseButton", &ROOT_LevelDebugPanel::playPauseButton)
        .Field("playPauseText", &ROOT_LevelDebugPanel::playPauseText)
        .Field("playText", &ROOT_LevelDebugPanel::playText)
        .Field("pauseText", &ROOT_LevelDebugPanel::pauseText)
        .Field("playColor", &ROOT_LevelDebugPanel::playColor)
        .Field("pauseColor", &ROOT_LevelDebugPanel::pauseColor)
        .Field("targetLevelText", &ROOT_LevelDebugPanel::targetLevelText)
        .Field("targetLevelButton", &ROOT_LevelDebugPanel::targetLevelButton)
        .Field("timelineControl", &ROOT_LevelDebugPanel::timelineControl)
        .Field("buttonsPanel", &ROOT_LevelDebugPanel::buttonsPanel);
    r.Register<ROOT_ConfigManager>("ROOT_ConfigManager");
    r.Register<ROOT_MaterialManager>("ROOT_MaterialManager");
    // The key styles are mixed (onlineMode, UseAccessToken, _outroDelay) because each key repeats
    // the name of its member. Take a key from this list exactly as it stands, capitals and
    // underscore included, when writing a scene file, and keep the old key when only the member is
    // renamed.
    r.Register<ROOT_MainConfig>("ROOT_MainConfig")
        .Field("mainSpreadSheetId", &ROOT_MainConfig::mainSpreadSheetId)
        .Field("requirePrivacyPolicy", &ROOT_MainConfig::requirePrivacyPolicy)
        .Field("privacyPolicyLinks", &ROOT_MainConfig::privacyPolicyLinks)
        .Field("allowLanguageButton", &ROOT_MainConfig::allowLanguageButton)
        .Field("showFacebookButton", &ROOT_MainConfig::showFacebookButton)
        .Field("facebookAddress", &ROOT_MainConfig::facebookAddress)
        .Field("videoClips", &ROOT_MainConfig::videoClips)
        .Field("onlineMode", &ROOT_MainConfig::onlineMode)
        .Field("useSheetImporter", &ROOT_MainConfig::useSheetImporter)
        .Field("UseAccessToken", &ROOT_MainConfig::UseAccessToken)
        .Field("AccessToken", &ROOT_MainConfig::AccessToken)
        .Field("MainSpreadSheetName", &ROOT_MainConfig::MainSpreadSheetName)
        .Field("CutscenesSpreadSheetName", &ROOT_MainConfig::CutscenesSpreadSheetName)
        .Field("StoryLevelsSheetName", &ROOT_MainConfig::StoryLevelsSheetName)
        .Field("NavbarsSheetName", &ROOT_MainConfig::NavbarsSheetName)
        .Field("ResourcesSheetName", &ROOT_MainConfig::ResourcesSheetName)
        .Field("SpreadsheetsSheetName", &ROOT_MainConfig::SpreadsheetsSheetName)
        .Field("MasterValuesSheetName", &ROOT_MainConfig::MasterValuesSheetName)
        .Field("LocationsSheetName", &ROOT_MainConfig::LocationsSheetName)
        .Field("TutorialsSheetName", &ROOT_MainConfig::TutorialsSheetName)
        .Field("BalanceSheetName", &ROOT_MainConfig::BalanceSheetName)
        .Field("GameplaySpreadSheetName", &ROOT_MainConfig::GameplaySpreadSheetName)
        .Field("StorySpreadSheetName", &ROOT_MainConfig::StorySpreadSheetName)
        .Field("cutscenesSceneName", &ROOT_MainConfig::cutscenesSceneName)
        .Field("lastLevel", &ROOT_MainConfig::lastLevel)
        .Field("_disableHintsAfterCertainLevel", &ROOT_MainConfig::_disableHintsAfterCertainLevel)
        .Field("_lastLevelWithHints", &ROOT_MainConfig::_lastLevelWithHints)
        .Field("_enableAchievements", &ROOT_MainConfig::_enableAchievements)
        .Field("_enableCollectibles", &ROOT_MainConfig::_enableCollectibles)
        .Field("_collectiblesRequiredLevel", &ROOT_MainConfig::_collectiblesRequiredLevel)
        .Field("_enableScenePreview", &ROOT_MainConfig::_enableScenePreview)
        .Field("debugMode", &ROOT_MainConfig::debugMode)
        .Field("debugMultiOrders", &ROOT_MainConfig::debugMultiOrders)
        .Field("showSplashScreen", &ROOT_MainConfig::showSplashScreen)
        .Field("showMissingTranslationSign", &ROOT_MainConfig::showMissingTranslationSign)
        .Field("missingTranslationSign", &ROOT_MainConfig::missingTranslationSign)
        .Field("showTranslationSign", &ROOT_MainConfig::showTranslationSign)
        .Field("translationSign", &ROOT_MainConfig::translationSign)
        .Field("_outroDelay", &ROOT_MainConfig::_outroDelay)
        .Field("loadingScreenMinTime", &ROOT_MainConfig::loadingScreenMinTime)
        .Field("projectLoadingScreenHints", &ROOT_MainConfig::projectLoadingScreenHints)
        .Field("howToPlayHints", &ROOT_MainConfig::howToPlayHints)
        .Field("useController", &ROOT_MainConfig::useController)
        .Field("DisallowCombo", &ROOT_MainConfig::DisallowCombo)
        .Field("_inRowComboLabelExtraOffset", &ROOT_MainConfig::_inRowComboLabelExtraOffset)
        .Field("_bonusScoreShowDelay", &ROOT_MainConfig::_bonusScoreShowDelay);

    // Neighbouring subsystems' components that the core scenes hold.
    r.Register<IPublishingManager>("IPublishingManager");
    // Parent of the mobile manager registered next, which lists no fields and so offers only those
    // that come through this entry. A field added here is therefore meant for both; one for mobile
    // alone has to be listed there.
    r.Register<ROOT_DefaultPublishingManager>("ROOT_DefaultPublishingManager")
        .Base<IPublishingManager>()
        .Field("_lastLevel", &ROOT_DefaultPublishingManager::_lastLevel)
        .Field("rateUsAfterLevels", &ROOT_DefaultPublishingManager::rateUsAfterLevels)
        .Field("excludeUnusedScenes", &ROOT_DefaultPublishingManager::excludeUnusedScenes);
    r.Register<DefaultMobilePublishingManager>("DefaultMobilePublishingManager").Base<ROOT_DefaultPublishingManager>();
    // Comes straight from IPublishingManager and not from the default manager, so it takes nothing
    // from that entry: "_lastLevel" is listed again here and points to this class's own member.
    r.Register<QuillmoorPublishingManager>("QuillmoorPublishingManager")
        .Base<IPublishingManager>()
        .Field("QMADS", &QuillmoorPublishingManager::QMADS)
        .Field("detailedLogging", &QuillmoorPublishingManager::detailedLogging)
        .Field("interstitialPlacementId", &QuillmoorPublishingManager::interstitialPlacementId)
        .Field("levelsPerEpisode", &QuillmoorPublishingManager::levelsPerEpisode)
        .Field("privacyPolicyParams", &QuillmoorPublishingManager::privacyPolicyParams)
        .Field("rateLevels", &QuillmoorPublishingManager::rateLevels)
        .Field("sendTestCrashEventsOnInit", &QuillmoorPublishingManager::sendTestCrashEventsOnInit)
        .Field("_lastLevel", &QuillmoorPublishingManager::_lastLevel)
        .Field("crosspromotionButtonPrefab", &QuillmoorPublishingManager::crosspromotionButtonPrefab)
        .Field("crosspromotionDatas", &QuillmoorPublishingManager::crosspromotionDatas);
    // An entry of languageFonts is written as the object with "language" and "fontName" that the
    // codec at the top reads; a language name it does not find is reported there as an error.
    r.Register<LanguageConfig>("LanguageConfig")
        .Field("defaultLanguage", &LanguageConfig::defaultLanguage)
        .Field("supportedLanguages", &LanguageConfig::supportedLanguages)
        .Field("useSystemLangOnMobile", &LanguageConfig::useSystemLangOnMobile)
        .Field("langDocument", &LanguageConfig::langDocument)
        .Field("commonLangDocument", &LanguageConfig::commonLangDocument)
        .Field("languageFonts", &LanguageConfig::languageFonts);
    r.Register<CustomPrefabsConfig>("CustomPrefabsConfig")
        .Field("nameSuffix", &CustomPrefabsConfig::nameSuffix)
        .Field("_customPrefabs", &CustomPrefabsConfig::_customPrefabs);
    // From here on, direct entries alternate with functions that register the components of one
    // subsystem. These calls depend on the guard at the top as well, so they have to stay below it
    // to run once.
    RegisterUiComponents();
    r.Register<LoadingMenu>("LoadingMenu")
        .Base<Menu>()
        .Field("loadingVisuals", &LoadingMenu::loadingVisuals)
        .Field("progressBar", &LoadingMenu::progressBar)
        .Field("skeletonGraphic", &LoadingMenu::skeletonGraphic)
        .Field("loadingHint", &LoadingMenu::loadingHint)
        .Field("genericLoadingScreenHints", &LoadingMenu::genericLoadingScreenHints);
    r.Register<LoadingDim>("LoadingDim")
        .Field("message", &LoadingDim::message)
        .Field("loadingIcon", &LoadingDim::loadingIcon)
        .Field("rotationPerTick", &LoadingDim::rotationPerTick)
        .Field("tickInterval", &LoadingDim::tickInterval);
    // Its parent is an engine type, not one of the game's, and only margin and wholeSkeleton are
    // added to it.
    r.Register<SkeletonPoseGraphic>("SkeletonPoseGraphic")
        .Base<engine::Graphic>()
        .Field("margin", &SkeletonPoseGraphic::margin)
        .Field("wholeSkeleton", &SkeletonPoseGraphic::wholeSkeleton);
    RegisterAudioComponents();
    r.Register<ROOT_AssetBundlesManager>("ROOT_AssetBundlesManager");
    r.Register<ROOT_DownloadManager>("ROOT_DownloadManager");
    r.Register<ROOT_StreamingAssetsManager>("ROOT_StreamingAssetsManager");
    RegisterStoryComponents();
    r.Register<ROOT_ScenesManager>("ROOT_ScenesManager");
    r.Register<ROOT_AssetsManager>("ROOT_AssetsManager");
    r.Register<ROOT_ResourcesManager>("ROOT_ResourcesManager");
    r.Register<ROOT_SaveManager>("ROOT_SaveManager");
    RegisterAchievementComponents();
    RegisterStoryAchievementComponents();
    RegisterScreenComponents();
    RegisterMinigameComponents();
    Mechanics::RegisterGameplayComponents();
    // The model's types come first, then the maker that gives a world's model its level context,
    // then the guidance and shell types that the model reaches through that context. The maker is
    // a setting and not a registry entry: it is only handed over here, and has to be in place
    // before a model asks for its context.
    TimeManagement::RegisterTimeManagementModelComponents();
    // A world's model reaches the shell and the guidance only through its level context.
    TimeManagement::SetLevelContextMaker(&TimeManagement::GameLevelContext);
    TimeManagement::RegisterGuidanceComponents();
    TimeManagement::RegisterTimeManagementShellComponents();
    // Each mechanic registers itself through one call. A new mechanic needs its own call in this
    // group, below the guard; without one, its components stay unknown to the registry, and scene
    // files cannot name them.
    Example::RegisterExampleMechanic();
    Merge::RegisterMergeMechanic();
    Match3::RegisterMatch3Mechanic();
    RegisterAnimationViewerComponents();
}

}  // namespace Root
