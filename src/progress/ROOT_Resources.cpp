/*
 * Keeps balances by name and, for each tag, a list of copies of the resources that carry it.
 * _resources is the main record; a change there is carried into the copies by SyncEntries,
 * EnterTagSet and LeaveTagSet. _entryPlaces gives, by tag and name, the positions of the copies,
 * so it must be rebuilt whenever a list shifts. It is not saved: ReadSave builds it anew from the
 * lists it read.
 */
#include "progress/ROOT_Resources.h"
#include "core/StringExtension.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/ROOT_ResourcesSheet.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

namespace {

// Balances are held at the ends of the int range instead of wrapping around.
int ClampedSum(int a, int64_t b) {
    // Added in 64 bits because an int sum would overflow before it could be clamped: 2147483647 +
    // 1 becomes 2147483648 here and is then cut back to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// On a miss the output is overwritten with an empty name and -1. A balance can be -1 too, so go by
// the return value.
bool ROOT_Resources::TryGetFromName(const std::string& name, ROOT_Resource& resource) const {
    auto it = name.empty() ? _resources.end() : _resources.find(name);
    if (it == _resources.end()) {
        resource = ROOT_Resource("", -1);
        return false;
    }
    resource = it->second;
    return true;
}

// On a miss the list is left as it was, unlike the output of TryGetFromName.
bool ROOT_Resources::TryGetFromTag(const std::string& tag, std::vector<ROOT_Resource>& list) const {
    auto it = tag.empty() ? _tagsSets.end() : _tagsSets.find(tag);
    if (it == _tagsSets.end()) return false;
    list = it->second;
    return true;
}

std::vector<ROOT_Resource> ROOT_Resources::GetAllResources() const {
    std::vector<ROOT_Resource> all;
    all.reserve(_resources.size());
    for (auto& [name, resource] : _resources) all.push_back(resource);
    return all;
}

// With overwriteIfExists an existing resource gets only the new value, and the tags passed in are
// ignored. Without it the resource is replaced, tags included: one tagged "a" and added again with
// "b" ends with "b" alone.
void ROOT_Resources::AddResource(const std::string& name, int initialValue, const Tags* tags, bool overwriteIfExists) {
    if (StringExtension::IsBlank(name)) {
        ROOT_DebugManager::LogError("A resource needs a name; resource with value " + std::to_string(initialValue) +
                                    " was not added.");
        return;
    }
    auto it = _resources.find(name);
    if (it != _resources.end() && overwriteIfExists) {
        it->second.value = initialValue;
        SyncEntries(it->second);
        return;
    }
    // The replaced resource's entries go with it, so no tag lists a resource that lost the tag.
    if (it != _resources.end()) {
        const Tags oldTags = it->second.tags;
        for (auto& tag : oldTags) LeaveTagSet(tag, name);
    }
    // Built in full before the old entry is assigned, since tags may point at the set inside that
    // very entry.
    ROOT_Resource resource(name, initialValue, tags);
    ROOT_Resource& stored = it != _resources.end() ? it->second : _resources.try_emplace(name).first->second;
    stored = std::move(resource);
    for (auto& tag : stored.tags) EnterTagSet(tag, stored);
}

void ROOT_Resources::AddResource(const std::string& name, bool overwriteIfExists, int initialValue) {
    AddResource(name, initialValue, nullptr, overwriteIfExists);
}

void ROOT_Resources::AddResource(const ROOT_Resource& resource, bool overwriteIfExists) {
    AddResource(resource.name, resource.value, &resource.tags, overwriteIfExists);
}

void ROOT_Resources::AddResource(const std::string& name, const Tags& tags, int initialValue) {
    AddResource(name, initialValue, &tags, false);
}

void ROOT_Resources::AddMissing(const ROOT_ResourcesSheet& sheet) {
    for (const ResourceSheetDataRow& row : sheet.rows) {
        // A blank name is added too, so that it is reported.
        const std::string name(row.resourceCodeName);
        // A name already held keeps its balance and tags, so calling this again adds only new
        // rows. Of two rows with the same name the first counts.
        if (!name.empty() && _resources.contains(name)) continue;
        Tags tags;
        for (std::string_view tag : row.resourceTags) tags.Add(std::string(tag));
        AddResource(name, row.initialValue, &tags, false);
    }
}

void ROOT_Resources::AddToResource(const std::string& name, int value, bool createIfNotExists) {
    auto it = name.empty() ? _resources.end() : _resources.find(name);
    if (it != _resources.end()) {
        it->second.value = ClampedSum(it->second.value, value);
        SyncEntries(it->second);
        return;
    }
    // A created resource starts at value, as if added to 0. Without the flag an unknown name is
    // ignored silently.
    if (createIfNotExists) AddResource(name, value, nullptr, false);
}

// There is no floor at 0: taking 8 from 5 leaves -3, and a resource created here by taking 8
// starts at -8.
void ROOT_Resources::SubFromResource(const std::string& name, int value, bool createIfNotExists) {
    auto it = name.empty() ? _resources.end() : _resources.find(name);
    if (it != _resources.end()) {
        // Widened before the sign is changed, because the negative of the smallest int does not
        // fit an int.
        it->second.value = ClampedSum(it->second.value, -static_cast<int64_t>(value));
        SyncEntries(it->second);
        return;
    }
    if (createIfNotExists) AddResource(name, ClampedSum(0, -static_cast<int64_t>(value)), nullptr, false);
}

void ROOT_Resources::AddTagToResource(const std::string& tag, const std::string& name) {
    auto it = name.empty() ? _resources.end() : _resources.find(name);
    if (it == _resources.end() || tag.empty()) return;
    // The tag goes into the resource first, so that the copies under its other tags and the new
    // entry under this one all show it.
    it->second.tags.Add(tag);
    SyncEntries(it->second);
    EnterTagSet(tag, it->second);
}

void ROOT_Resources::AddTagToResources(const std::string& tag, const std::vector<std::string>& names) {
    for (auto& name : names) AddTagToResource(tag, name);
}

// The name is taken by value, so it stays valid even if the caller passed the one stored in the
// entry erased here.
void ROOT_Resources::RemoveResource(std::string name) {
    auto it = _resources.find(name);
    if (it == _resources.end()) return;
    const Tags tags = it->second.tags;
    for (auto& tag : tags) LeaveTagSet(tag, name);
    _resources.erase(name);
}

void ROOT_Resources::RemoveTag(std::string tag) {
    auto set = _tagsSets.find(tag);
    if (set == _tagsSets.end()) return;
    // The names are collected first, because erasing the tag destroys the entries that hold them.
    std::vector<std::string> names;
    for (auto& entry : set->second) names.push_back(entry.name);
    _tagsSets.erase(tag);
    _entryPlaces.erase(tag);
    for (auto& name : names) {
        auto it = _resources.find(name);
        // A list read from a save may name a resource that _resources does not have.
        if (it == _resources.end()) continue;
        it->second.tags.Remove(tag);
        SyncEntries(it->second);
    }
}

void ROOT_Resources::RemoveTagFromResource(std::string name, std::string tag) {
    auto it = _resources.find(name);
    if (it == _resources.end()) return;
    it->second.tags.Remove(tag);
    // Updates the copies under the remaining tags; the copy under the removed tag is then dropped
    // by LeaveTagSet.
    SyncEntries(it->second);
    LeaveTagSet(tag, name);
}

void ROOT_Resources::EnterTagSet(const std::string& tag, const ROOT_Resource& resource) {
    auto& entries = _tagsSets[tag];
    std::vector<size_t>& places = _entryPlaces[tag][resource.name];
    if (!places.empty()) return;  // its entry follows it already
    // The size before the push is the index of the new entry: with two entries held it is 2.
    places.push_back(entries.size());
    entries.push_back(resource);
}

// Goes through all tag lists, not just resource.tags, so a copy that a save listed under some
// other tag is updated too. The stored positions must match the lists, or the wrong entry would be
// overwritten.
void ROOT_Resources::SyncEntries(const ROOT_Resource& resource) {
    for (auto& [tag, entries] : _tagsSets) {
        auto tagPlaces = _entryPlaces.find(tag);
        if (tagPlaces == _entryPlaces.end()) continue;
        auto places = tagPlaces->second.find(resource.name);
        if (places == tagPlaces->second.end()) continue;
        for (size_t at : places->second) entries[at] = resource;
    }
}

void ROOT_Resources::LeaveTagSet(const std::string& tag, const std::string& name) {
    auto set = _tagsSets.find(tag);
    if (set == _tagsSets.end()) return;
    const size_t erased = std::erase_if(set->second, [&name](const ROOT_Resource& entry) { return entry.name == name; });
    // An empty list is removed with its index, so TryGetFromTag returns false for a tag nobody
    // carries.
    if (set->second.empty()) {
        _tagsSets.erase(tag);
        _entryPlaces.erase(tag);
    } else if (erased > 0) {
        // Erasing moves later entries forward: with a, b, c and a removed, b goes from 1 to 0, so
        // old positions no longer hold.
        IndexTagSet(tag);
    }
}

void ROOT_Resources::IndexTagSet(const std::string& tag) {
    auto set = _tagsSets.find(tag);
    if (set == _tagsSets.end()) {
        _entryPlaces.erase(tag);
        return;
    }
    EntryPlaces& places = _entryPlaces[tag];
    places.clear();
    // A name listed twice, as a saved list may have it, gets both positions, and SyncEntries then
    // updates both copies.
    for (size_t at = 0; at < set->second.size(); ++at) places[set->second[at].name].push_back(at);
}

void ROOT_Resources::IndexTagSets() {
    // Emptied first, so that tags no longer in _tagsSets leave no positions behind.
    _entryPlaces.clear();
    for (auto& [tag, entries] : _tagsSets) IndexTagSet(tag);
}

SaveJson ROOT_Resources::ToSaveJson() const {
    SaveJson resources = SaveJson::object();
    // Qualified because the member function of the same name hides the free one.
    for (auto& [name, resource] : _resources) resources[name] = Root::ToSaveJson(resource);
    SaveJson tags = SaveJson::object();
    for (auto& [tag, set] : _tagsSets) {
        SaveJson entries = SaveJson::array();
        for (auto& resource : set) entries.push_back(Root::ToSaveJson(resource));
        tags[tag] = std::move(entries);
    }
    SaveJson o = SaveJson::object();
    o["_resources"] = std::move(resources);
    o["_tagsSets"] = std::move(tags);
    return o;
}

void ROOT_Resources::ReadSave(const SaveJson& j, SaveReadReport& report) {
    // Anything but an object is reported and leaves the current contents untouched.
    if (!j.is_object()) {
        report.Add("resources is not an object: " + engine::JsonFile::Preview(j));
        return;
    }
    ReadSaveMember(j, "_resources", _resources, report, "resources");
    // Read as saved: copies an older game left behind catch up with their resource at its next change.
    ReadSaveMember(j, "_tagsSets", _tagsSets, report, "resources");
    // Needed after the lists were read, since positions from before would point into the old ones.
    // It only rebuilds the index and does not refresh the copies.
    IndexTagSets();
}

}  // namespace Root
