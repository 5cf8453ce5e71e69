/*
 * Answers requests for a manager with one static accessor per type, each a single forwarding call
 * that keeps no state here. Most look the component up through FindCachedOnce, two use the variant
 * that also initialises what it finds, and the content managers are asked for their own Current().
 * Callers get a plain pointer they do not own and have to test it for null before use.
 */
#include "boot/Managers.h"

#include "core/FindCached.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_AssetsManager.h"
#include "content/ROOT_AudioManager.h"
#include "content/ROOT_DownloadManager.h"
#include "content/ROOT_ScenesManager.h"
#include "content/ROOT_ThemeManager.h"
#include "core/ROOT_TimeManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/LevelFailedPopup.h"
#include "screens/ROOT_SummaryManager.h"
#include "framework/ROOT_BalanceManager.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

ROOT_MainManager* Managers::MainManager() {
    return FindCachedOnce<ROOT_MainManager>();
}

ROOT_LevelLauncher* Managers::LevelLauncher() {
    return FindCachedOnce<ROOT_LevelLauncher>();
}

ROOT_TimeManager* Managers::TimeManager() {
    return FindCachedOnce<ROOT_TimeManager>();
}

ROOT_LanguageManager* Managers::LanguageManager() {
    return FindCachedOnce<ROOT_LanguageManager>();
}

Root::InputManager* Managers::InputManager() {
    // Within a member of Managers the bare name InputManager finds this accessor and hides the
    // class, so the type has to be written with its namespace.
    return FindCachedOnce<Root::InputManager>();
}

// No scene lookup is made from here: the class itself says which instance is current, as it does
// for the other content managers below.
ROOT_ScenesManager* Managers::ScenesManager() { return ROOT_ScenesManager::Current(); }
ROOT_AssetsManager* Managers::AssetsManager() { return ROOT_AssetsManager::Current(); }

ROOT_AudioManager* Managers::AudioManager() { return ROOT_AudioManager::Current(); }
ROOT_ThemeManager* Managers::ThemeManager() { return ROOT_ThemeManager::Current(); }

ROOT_TutorialManager* Managers::TutorialManager() {
    return FindCachedOnce<ROOT_TutorialManager>();
}

ROOT_BalanceManager* Managers::BalanceManager() {
    return FindCachedOnce<ROOT_BalanceManager>();
}

ROOT_UIManager* Managers::UIManager() {
    return FindCachedOnce<ROOT_UIManager>();
}

ROOT_LangManager* Managers::LangManager() {
    return FindCachedOnce<ROOT_LangManager>();
}

ROOT_AssetBundlesManager* Managers::AssetBundlesManager() { return ROOT_AssetBundlesManager::Current(); }

ROOT_DownloadManager* Managers::DownloadManager() { return ROOT_DownloadManager::Current(); }

// Uses the initialising lookup, as BriefingManager does; plain FindCachedOnce would hand out a
// manager without that Init call.
ROOT_SummaryManager* Managers::SummaryManager() {
    return FindCachedOnceAndInit<ROOT_SummaryManager>();
}

LevelFailedPopup* Managers::FailedLevelPopup() { return FindCachedOnce<LevelFailedPopup>(); }

ROOT_BriefingManager* Managers::BriefingManager() {
    return FindCachedOnceAndInit<ROOT_BriefingManager>();
}

}  // namespace Root
