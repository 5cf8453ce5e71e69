#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "engine/core/World.h"

namespace Root {

class ROOT_MainManager;
class ROOT_DebugManager;
class ROOT_EventManager;
class ROOT_ConfigManager;
class ROOT_UIManager;
class ROOT_LangManager;
class ROOT_SummaryManager;
class ROOT_BriefingManager;
class ROOT_PlayerProfile;
class ROOT_ResourcesManager;

// The registry of the core managers. Each accessor finds its manager by type in the loaded
// scenes on first use (and again once the kept one is destroyed) and answers from its cache
// otherwise; none when no live component of the type exists.
class Managers {
public:
    static ROOT_MainManager* MainManager();
    static ROOT_DebugManager* DebugManager();
    static ROOT_EventManager* EventManager();
    static ROOT_ConfigManager* ConfigManager();
    static ROOT_UIManager* UIManager();
    static ROOT_LangManager* LangManager();
    static ROOT_ResourcesManager* ResourcesManager();
    // These two run the manager's Init on every find.
    static ROOT_SummaryManager* SummaryManager();
    static ROOT_BriefingManager* BriefingManager();

    // The profile is handed over once by the app root; later hand-overs are ignored.
    static ROOT_PlayerProfile* PlayerProfile() { return playerProfile_.get(); }
    static void PlayerProfile(std::shared_ptr<ROOT_PlayerProfile> profile) {
        if (!IsPPInitialized) playerProfile_ = std::move(profile);
    }
    static inline bool IsPPInitialized = false;

    // The cached find every accessor uses.
    template <class T>
    static T* Find(engine::Weak<T>& slot) {
        if (T* kept = slot.Get()) return kept;
        engine::World* world = engine::World::CurrentOrNull();
        T* found = world ? world->FindObjectOfType<T>() : nullptr;
        slot.Reset(found);
        return found;
    }

private:
    static inline std::shared_ptr<ROOT_PlayerProfile> playerProfile_;
};

}  // namespace Root
