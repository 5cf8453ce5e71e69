#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"

namespace TimeManagement {

// The picture a mystery-location level shows in its briefing.
struct MinigamePreview {
    std::string levelID;
    std::string imageName;
};

// The mechanic's UI configuration.
class TM_UIConfig : public engine::Component {
public:
    std::vector<MinigamePreview> minigamePreviews;

    // Stores itself in the mechanic's configuration manager.
    void Start() override;

    // The first matching preview's imageName with ".png"; empty when none matches.
    std::string GetMinigamePreviewName(const std::string& levelID) const;
};

}  // namespace TimeManagement

namespace engine {

// {"levelID": text, "imageName": text}
template <>
struct FieldCodec<TimeManagement::MinigamePreview> {
    static bool Read(const nlohmann::json& j, TimeManagement::MinigamePreview& v, LoadContext& ctx);
    static nlohmann::json Write(const TimeManagement::MinigamePreview& v, SaveContext& ctx);
};

}  // namespace engine
