#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progress/ROOT_Resource.h"

namespace Root {

class ROOT_Resources;
class ROOT_Slot;

// The selected slot's resources: binds to that slot's store, fills in what the Resources sheet
// defines, changes values, announces currency changes on the event hub and saves the profile.
class ROOT_ResourcesManager : public engine::Component {
public:
    static inline const std::string PREMIUM_CURRENCY = "premium_currency";
    static inline const std::string VIRTUAL_CURRENCY = "virtual_currency";
    static inline const std::string CROWNS = "crowns";

    // Runs once: binds the store, then the hub raises ResourceManagerInitialized.
    void Init();
    bool IsInitialized() const { return initialized_; }
    // Binds to the selected slot's store and adds the sheet's resources it lacks.
    void ResetResourceManager();
    void InitiateResources();
    // The bound store, bound first when needed (also when the selected slot changed since);
    // null, after a report, while there is no profile or selected slot.
    ROOT_Resources* Resources();
    // The slot it is bound to now, without binding; null while unbound.
    const ROOT_Slot* BoundSlot() const { return bound_.lock().get(); }

    // 0, with a debug-mode error, for an unknown name.
    int GetResourceValueByName(const std::string& name);
    bool TryGetResourceByName(const std::string& name, ROOT_Resource& resource);
    bool TryGetResourcesByTag(const std::string& tag, std::vector<ROOT_Resource>& list);
    void AddTagToResource(const std::string& tag, const std::string& name);

    // Adds, creating an unknown resource; announces an earning above 0 and saves. A negative
    // amount is refused and reported: taking goes through SpendResource.
    void AddValueToResource(const std::string& name, int value, const std::string& sourceType, const std::string& source);
    // Adds and saves; no event. A negative amount is refused as above.
    void AddValueToResource(const std::string& name, int value);
    // No event, no save and no check.
    void SubFromResource(const std::string& name, int value);
    // A positive amount the balance covers: spent, announced and saved. Anything else (more than
    // the balance, 0 or less, an unknown or empty name) is refused, and reported unless the
    // name is empty; false then.
    bool SpendResource(const std::string& name, int value, const std::string& targetType, const std::string& target);
    // Whether SpendResource would take this amount; reports why not.
    bool CanSpend(const std::string& name, int value);
    // change > 0 is earned, otherwise spent (as the size of the change).
    void CheckEventsForResource(const std::string& resourceName, int change, const std::string& sourceType,
                                const std::string& source);
    void SaveResourcesToPlayerProfile();
    // Premium currency back to 0.
    void ResetResources();
    // Value 0 with the tags kept; an unknown name is created at 0. Saves.
    void ResetResource(const std::string& name);
    // "" when no Resources row has that project name.
    std::string GetResourceCodeNameByProjectName(const std::string& projectName) const;

private:
    bool AcceptsAddition(const std::string& name, int value) const;
    // Reports a name the store does not know yet before it is created by a change.
    void NoteCreation(const std::string& name);
    bool Knows(const std::string& name);
    void SaveProfile();

    std::weak_ptr<ROOT_Slot> bound_;
    bool initialized_ = false;
};

}  // namespace Root
