/*
 * Works out the template name for a board piece by scanning the configured entries, starting from
 * the default name as the fallback.
 */
#include "mechanics/merge/MRG_UIConfig.h"

#include "core/Reach.h"
#include "core/StringExtension.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

void MRG_UIConfig::Start() {
    if (Merge::MRG_ConfigManager* config = Root::Reach<MRG_ConfigManager>()) config->SetUIConfig(this);
}

// The result refers to a string held by this component, so copy it before changing the entry list.
const std::string& MRG_UIConfig::GetClickableNode(const MergePiecesSheetData* row) const {
    if (!row) return _clickableNode;
    const std::string id = Root::StringExtension::ToLowerInvariant(row->id);
    const std::string type = Root::StringExtension::ToLowerInvariant(row->type);
    const std::string* found = &_clickableNode;
    // The scan does not stop at a match: if entry 0 matches by kind and entry 3 by id, entry 3's
    // template is returned.
    for (const ClickableNodePrefab& entry : clickableNodePrefabs) {
        const std::string key = Root::StringExtension::ToLowerInvariant(entry.PieceId);
        if (key == (entry.SearchBy == ClickableNodePrefabType::TYPE ? type : id)) found = &entry.Template;
    }
    return *found;
}

}  // namespace Merge
