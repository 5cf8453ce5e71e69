#include "progress/ROOT_Resources.h"

namespace Root {

SaveJson ROOT_Resources::ToSaveJson() const {
    SaveJson resources = SaveJson::object();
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
    if (!j.is_object()) {
        report.Add("resources is not an object: " + j.dump());
        return;
    }
    ReadSaveMember(j, "_resources", _resources, report, "resources");
    ReadSaveMember(j, "_tagsSets", _tagsSets, report, "resources");
}

}  // namespace Root
