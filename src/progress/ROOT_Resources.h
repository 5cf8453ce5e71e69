#pragma once
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "progress/ROOT_Resource.h"
#include "core/SaveJson.h"

namespace Root {

class ROOT_ResourcesSheet;

// A slot's resources and currencies: name to resource, and tag to the resources that carry it.
// A tag's entries are copies that follow their resource: value and tags, one entry per resource.
class ROOT_Resources {
public:
    using Tags = InsertionOrderedSet<std::string>;

    // False with ("", -1, no tags) for an empty or unknown name.
    bool TryGetFromName(const std::string& name, ROOT_Resource& resource) const;
    // False, leaving list alone, for an empty or unknown tag.
    bool TryGetFromTag(const std::string& tag, std::vector<ROOT_Resource>& list) const;
    std::vector<ROOT_Resource> GetAllResources() const;

    // A known name with overwriteIfExists only takes the new value; otherwise the resource is
    // stored anew (replacing one of that name) and enters the set of each of its tags.
    // A blank name is refused with a report.
    void AddResource(const std::string& name, int initialValue, const Tags* tags, bool overwriteIfExists);
    void AddResource(const std::string& name, bool overwriteIfExists, int initialValue);
    void AddResource(const ROOT_Resource& resource, bool overwriteIfExists);
    void AddResource(const std::string& name, const Tags& tags, int initialValue);
    // Adds each row of the sheet whose name is not known yet, with its initial value and tags.
    void AddMissing(const ROOT_ResourcesSheet& sheet);

    // Grows a known resource; an unknown one is created with the value when createIfNotExists.
    // Sums are held at the ends of the int range.
    void AddToResource(const std::string& name, int value, bool createIfNotExists);
    void SubFromResource(const std::string& name, int value, bool createIfNotExists);

    void AddTagToResource(const std::string& tag, const std::string& name);
    void AddTagToResources(const std::string& tag, const std::vector<std::string>& names);
    // Removals take names by value: a name read from this store (Resources(), TagsSets(), a
    // resource's tags) lives in what the removal erases or moves.
    // Drops the resource and all its tag entries; a tag left without entries is dropped.
    void RemoveResource(std::string name);
    // Takes the tag off every resource that carries it, then drops it.
    void RemoveTag(std::string tag);
    void RemoveTagFromResource(std::string name, std::string tag);

    SaveJson ToSaveJson() const;
    // Members it cannot read keep their defaults and are reported.
    void ReadSave(const SaveJson& j, SaveReadReport& report);

    const InsertionOrderedMap<std::string, ROOT_Resource>& Resources() const { return _resources; }
    const InsertionOrderedMap<std::string, std::vector<ROOT_Resource>>& TagsSets() const { return _tagsSets; }

private:
    // Adds the resource as it stands to the tag's set unless it has an entry there.
    void EnterTagSet(const std::string& tag, const ROOT_Resource& resource);
    // Gives every entry of the resource its value and tags as they now stand.
    void SyncEntries(const ROOT_Resource& resource);
    // Removes the resource's entries from the tag's set; drops the tag when none is left.
    void LeaveTagSet(const std::string& tag, const std::string& name);
    // Rebuilds the entry places of one tag (after its set shrank) or of every tag.
    void IndexTagSet(const std::string& tag);
    void IndexTagSets();

    InsertionOrderedMap<std::string, ROOT_Resource> _resources;
    InsertionOrderedMap<std::string, std::vector<ROOT_Resource>> _tagsSets;
    // Tag to resource name to the places of that resource's entries in the tag's set, so a
    // resource entering or updating a set never compares with the whole set.
    using EntryPlaces = InsertionOrderedMap<std::string, std::vector<size_t>>;
    InsertionOrderedMap<std::string, EntryPlaces> _entryPlaces;
};

}  // namespace Root
