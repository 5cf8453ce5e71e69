#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"

namespace Root {

// The product family's games that the world map may promote.
enum class CrosspromotionGameName { NONE = 0, VELD1 = 1, VELD2 = 2, VELD3 = 3, NURB1 = 4, NURB2 = 5 };

// What must hold before a cross-promoted game's button shows.
enum class ButtonShowCondition { GameNotInstalled = 0 };

// One cross-promoted game, set on the publishing manager in the scene.
struct CrosspromotionData {
    Root::CrosspromotionGameName CrosspromotionGameName = Root::CrosspromotionGameName::NONE;
    std::vector<ButtonShowCondition> ButtonShowConditions;
    engine::Sprite CrosspromotionButtonIcon;
    int CrosspromotionLevelTriggerpoint = 0;
    bool GameReleased = false;  // only released games have their conditions checked
    std::string PackageName;
    std::string OpenURL;  // not used
};

}  // namespace Root

namespace engine {

// {"CrosspromotionGameName": n, "ButtonShowConditions": [n, ..], "CrosspromotionButtonIcon": sprite,
// "CrosspromotionLevelTriggerpoint": n, "GameReleased": b, "PackageName": id, "OpenURL": address};
// a key left out keeps its default.
template <>
struct FieldCodec<Root::CrosspromotionData> {
    static bool Read(const nlohmann::json& j, Root::CrosspromotionData& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::CrosspromotionData& v, SaveContext& ctx);
};

}  // namespace engine
