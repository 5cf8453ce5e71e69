/*
 * Writes one resource as a JSON object and reads it back.
 */
#include "progress/ROOT_Resource.h"

namespace Root {

SaveJson ToSaveJson(const ROOT_Resource& resource) {
    SaveJson o = SaveJson::object();
    o["name"] = resource.name;
    o["tags"] = ToSaveJson(resource.tags);
    o["value"] = resource.value;
    return o;
}

bool ReadSaveValue(const SaveJson& j, ROOT_Resource& out) {
    if (!j.is_object()) return false;
    // Read into a local first, so that out keeps its old value when a member is reported as bad.
    ROOT_Resource read;
    SaveReadReport report;
    ReadSaveMember(j, "name", read.name, report, "ROOT_Resource");
    ReadSaveMember(j, "tags", read.tags, report, "ROOT_Resource");
    ReadSaveMember(j, "value", read.value, report, "ROOT_Resource");
    if (!report.Clean()) return false;
    out = std::move(read);
    return true;
}

}  // namespace Root
