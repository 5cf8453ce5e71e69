#include "mechanics/time_management/shell/TM_UIConfig.h"

namespace TimeManagement {

// TODO(reg)
void TM_UIConfig::Start() {}
// TODO(reg)
std::string TM_UIConfig::GetMinigamePreviewName(const std::string&) const { return {}; }

}  // namespace TimeManagement

namespace engine {

// TODO(reg)
bool FieldCodec<TimeManagement::MinigamePreview>::Read(const nlohmann::json&, TimeManagement::MinigamePreview&, LoadContext&) {
    return true;
}
// TODO(reg)
nlohmann::json FieldCodec<TimeManagement::MinigamePreview>::Write(const TimeManagement::MinigamePreview&, SaveContext&) {
    return {};
}

}  // namespace engine
