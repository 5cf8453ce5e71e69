#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Merge {

struct MergePiecesSheetData;

enum class ClickableNodePrefabType : int32_t { NAME = 0, TYPE = 1 };

// One board piece template chosen by the piece's id or by its kind.
struct ClickableNodePrefab {
    std::string PieceId;
    ClickableNodePrefabType SearchBy = ClickableNodePrefabType::NAME;
    // The name of the object template with the MRG_ClickableNode.
    std::string Template;
};

// Picks the object template of each new board piece.
class MRG_UIConfig : public engine::Component {
public:
    std::vector<ClickableNodePrefab> clickableNodePrefabs;
    std::string _clickableNode = "MRG_ClickableNode";

    // Registers with the merge configuration manager.
    void Start() override;
    // The template of the last entry whose id or kind matches the row (ignoring case); the
    // default without a row or a match.
    const std::string& GetClickableNode(const MergePiecesSheetData* row) const;
    const std::string& ClickableNode() const { return _clickableNode; }
};

}  // namespace Merge
