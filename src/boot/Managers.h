#pragma once

namespace Root {

class ROOT_MainManager;
class ROOT_UIManager;
class ROOT_LangManager;
class ROOT_SummaryManager;
class LevelFailedPopup;
class ROOT_BriefingManager;
class ROOT_LevelLauncher;
class ROOT_TimeManager;
class ROOT_LanguageManager;
class InputManager;
class ROOT_AudioManager;
class ROOT_ThemeManager;
class ROOT_TutorialManager;
class ROOT_BalanceManager;
class ROOT_AssetBundlesManager;
class ROOT_DownloadManager;
class ROOT_ScenesManager;
class ROOT_AssetsManager;

// The start-up wiring's registry of the managers above core. Each accessor finds its
// manager by type in the loaded scenes on first use (and again once the kept one is
// destroyed) and answers from its cache otherwise; none when no live component of the type
// exists. Core's own services, the profile and the resources answer for themselves
// (ROOT_EventManager::Current(), ROOT_PlayerProfile::Current(), ...).
class Managers {
public:
    static ROOT_MainManager* MainManager();
    static ROOT_LevelLauncher* LevelLauncher();
    static ROOT_TimeManager* TimeManager();
    static ROOT_LanguageManager* LanguageManager();
    static Root::InputManager* InputManager();
    static ROOT_AudioManager* AudioManager();
    static ROOT_ThemeManager* ThemeManager();
    static ROOT_TutorialManager* TutorialManager();
    static ROOT_BalanceManager* BalanceManager();
    static ROOT_ScenesManager* ScenesManager();
    static ROOT_AssetsManager* AssetsManager();
    static ROOT_UIManager* UIManager();
    static ROOT_LangManager* LangManager();
    static ROOT_AssetBundlesManager* AssetBundlesManager();
    static ROOT_DownloadManager* DownloadManager();
    // These two run the manager's Init on every find.
    static ROOT_SummaryManager* SummaryManager();
    static ROOT_BriefingManager* BriefingManager();
    // The question after a failed level, found once per world.
    static LevelFailedPopup* FailedLevelPopup();
};

}  // namespace Root
