#include "mechanics/example/E_Managers.h"

#include "core/FindCached.h"
#include "mechanics/example/E_LevelManager.h"
#include "mechanics/example/E_MainManager.h"
#include "mechanics/example/E_Parts.h"

namespace Example {

namespace {

template <class T>
T* Find() {
    static Root::FindSlot<T> slot;
    return Root::FindCached(slot);
}

}  // namespace

E_MainManager* E_Managers::MainManager() { return Find<E_MainManager>(); }
E_LevelManager* E_Managers::LevelManager() { return Find<E_LevelManager>(); }
E_UIManager* E_Managers::UIManager() { return Find<E_UIManager>(); }
E_ConfigManager* E_Managers::ConfigManager() { return Find<E_ConfigManager>(); }
E_BalanceManager* E_Managers::BalanceManager() { return Find<E_BalanceManager>(); }

}  // namespace Example
