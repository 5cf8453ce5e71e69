#include "mechanics/merge/MRG_Managers.h"

#include <cstdint>

#include "core/Services.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_FrameworkSubclasses.h"

namespace Merge {

namespace {

// The world's kept find of one manager class. Inactive objects count, and the world's
// generation does not tell that one was made inactive apart from any other change, so a miss
// holds only until the tree changes.
template <class T>
struct KeptManager {
    engine::Weak<T> found;
    bool missed = false;
    uint64_t missGeneration = 0;
};

template <class T>
T* FindKept() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    KeptManager<T>& slot = Root::Services::Of(*world).Get<KeptManager<T>>();
    if (T* kept = slot.found.Get()) return kept;
    if (slot.missed && slot.missGeneration == world->Generation()) return nullptr;
    T* found = world->FindObjectOfType<T>(true);
    slot.found.Reset(found);
    slot.missed = found == nullptr;
    slot.missGeneration = world->Generation();
    return found;
}

}  // namespace

Merge::MRG_MainManager* MRG_Managers::MRG_MainManager() { return FindKept<Merge::MRG_MainManager>(); }
Merge::MRG_BoardManager* MRG_Managers::MRG_BoardManager() { return FindKept<Merge::MRG_BoardManager>(); }
Merge::MRG_IOManager* MRG_Managers::MRG_IOManager() { return FindKept<Merge::MRG_IOManager>(); }
Merge::MRG_MergeManager* MRG_Managers::MRG_MergeManager() { return FindKept<Merge::MRG_MergeManager>(); }
Merge::MRG_EventManager* MRG_Managers::MRG_EventManager() { return FindKept<Merge::MRG_EventManager>(); }
Merge::MRG_SheetManager* MRG_Managers::MRG_SheetManager() { return FindKept<Merge::MRG_SheetManager>(); }
Merge::MRG_ConfigManager* MRG_Managers::MRG_ConfigManager() { return FindKept<Merge::MRG_ConfigManager>(); }
Merge::MRG_BalanceManager* MRG_Managers::MRG_BalanceManager() { return FindKept<Merge::MRG_BalanceManager>(); }
Merge::MRG_LevelManager* MRG_Managers::MRG_LevelManager() { return FindKept<Merge::MRG_LevelManager>(); }

}  // namespace Merge
