/*
 * Gives the preview image name for a level and reads and writes the preview entries as JSON. The
 * component hands itself to the configuration manager when it starts, so users reach it there.
 */
#include "mechanics/time_management/shell/TM_UIConfig.h"

#include "core/Reach.h"
#include "engine/io/JsonFile.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"

namespace TimeManagement {

void TM_UIConfig::Start() {
    if (TM_ConfigManager* manager = Root::Reach<TM_ConfigManager>()) manager->SetUIConfig(this);
}

std::string TM_UIConfig::GetMinigamePreviewName(const std::string& levelID) const {
    // An entry with an empty imageName still matches and gives ".png", so an empty result means
    // only that no entry has this level.
    for (const MinigamePreview& preview : minigamePreviews)
        if (preview.levelID == levelID) return preview.imageName + ".png";
    return {};
}

}  // namespace TimeManagement

namespace engine {

bool FieldCodec<TimeManagement::MinigamePreview>::Read(const nlohmann::json& j, TimeManagement::MinigamePreview& v,
                                                        LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expects a minigame preview {\"levelID\": .., \"imageName\": ..}, got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    // Goes on after a bad field, so one load reports all of them. A null value leaves the member
    // as it was.
    for (auto& [key, x] : j.items()) {
        std::string* text = key == "levelID" ? &v.levelID : key == "imageName" ? &v.imageName : nullptr;
        if (!text) {
            ctx.Error("unknown minigame preview field " + key);
            ok = false;
        } else if (!x.is_null()) {
            // Read stands before ok, so the field is still read when an earlier one has failed.
            ok = FieldCodec<std::string>::Read(x, *text, ctx) && ok;
        }
    }
    return ok;
}

nlohmann::json FieldCodec<TimeManagement::MinigamePreview>::Write(const TimeManagement::MinigamePreview& v, SaveContext&) {
    return {{"levelID", v.levelID}, {"imageName", v.imageName}};
}

}  // namespace engine
