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
#include "screens/ROOT_SummaryManager.h"
#include "framework/ROOT_BalanceManager.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// A find runs Init on what it found, so a manager found anew after its scene reloaded is ready.
template <class T>
T* FindAndInit(FindSlot<T>& slot) {
    if (T* kept = slot.found.Get()) return kept;
    T* found = FindCached(slot);
    if (found) found->Init();
    return found;
}

}  // namespace

ROOT_MainManager* Managers::MainManager() {
    static FindSlot<ROOT_MainManager> slot;
    return FindCached(slot);
}

ROOT_LevelLauncher* Managers::LevelLauncher() {
    static FindSlot<ROOT_LevelLauncher> slot;
    return FindCached(slot);
}

ROOT_TimeManager* Managers::TimeManager() {
    static FindSlot<ROOT_TimeManager> slot;
    return FindCached(slot);
}

ROOT_LanguageManager* Managers::LanguageManager() {
    static FindSlot<ROOT_LanguageManager> slot;
    return FindCached(slot);
}

Root::InputManager* Managers::InputManager() {
    static FindSlot<Root::InputManager> slot;
    return FindCached(slot);
}

ROOT_ScenesManager* Managers::ScenesManager() { return ROOT_ScenesManager::Current(); }
ROOT_AssetsManager* Managers::AssetsManager() { return ROOT_AssetsManager::Current(); }

ROOT_AudioManager* Managers::AudioManager() { return ROOT_AudioManager::Current(); }
ROOT_ThemeManager* Managers::ThemeManager() { return ROOT_ThemeManager::Current(); }

ROOT_TutorialManager* Managers::TutorialManager() {
    static FindSlot<ROOT_TutorialManager> slot;
    return FindCached(slot);
}

ROOT_BalanceManager* Managers::BalanceManager() {
    static FindSlot<ROOT_BalanceManager> slot;
    return FindCached(slot);
}

ROOT_UIManager* Managers::UIManager() {
    static FindSlot<ROOT_UIManager> slot;
    return FindCached(slot);
}

ROOT_LangManager* Managers::LangManager() {
    static FindSlot<ROOT_LangManager> slot;
    return FindCached(slot);
}

ROOT_AssetBundlesManager* Managers::AssetBundlesManager() { return ROOT_AssetBundlesManager::Current(); }

ROOT_DownloadManager* Managers::DownloadManager() { return ROOT_DownloadManager::Current(); }

ROOT_SummaryManager* Managers::SummaryManager() {
    static FindSlot<ROOT_SummaryManager> slot;
    return FindAndInit(slot);
}

ROOT_BriefingManager* Managers::BriefingManager() {
    static FindSlot<ROOT_BriefingManager> slot;
    return FindAndInit(slot);
}

}  // namespace Root
