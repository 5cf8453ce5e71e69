#pragma once
#include <memory>
#include <string_view>

#include "mechanics/merge/MRG_CONSTANTS.h"
#include "mechanics/merge/MergeLevelDataSheetObjectData.h"

namespace Mechanics {
class NodeData;
}

namespace Merge {

class MRG_NodeData;
class MRG_PiecesSheet;

// Makes the record of the kind a Pieces row names.
class MRG_PiecesFactory {
public:
    // A new record of the right kind on baseNode's cell and visual; the caller runs Init()
    // and stores it. An id the Pieces sheet lacks gives an empty record without row.
    static std::shared_ptr<MRG_NodeData> CreatePiece(const MergeLevelDataSheetObjectData& objectData,
                                                     Mechanics::NodeData* baseNode);
    // The kind a "#type" text names, letter case ignored; EMPTY after a report otherwise.
    static MRG_ObjectTypeEnum GetObjectTypeEnum(std::string_view type);
    // The loaded configuration's Pieces sheet, or null.
    static const MRG_PiecesSheet* PiecesSheet();
};

}  // namespace Merge
