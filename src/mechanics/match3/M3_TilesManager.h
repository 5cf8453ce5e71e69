#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Match3 {

// The tile templates of the scene, one per tile class.
class M3_TilesManager : public engine::Component {
public:
    std::vector<std::string> nodePiecesPrefabs;  // template names

    // The first template whose root carries exactly that class; empty after a report otherwise.
    std::string GetTilePrefabByType(std::string_view className) const;
    // The sprite of a mana pool's tile template (the mana pools' order); none for any other value.
    std::optional<engine::Sprite> GetManaImageByType(int manaType) const;
    int GetPieceListLength() const { return static_cast<int>(nodePiecesPrefabs.size()); }

private:
    bool TemplateHasClass(const std::string& templateName, std::string_view className) const;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_TilesManager> : FoundIncludingInactive<Match3::M3_TilesManager> {};

}  // namespace Root
