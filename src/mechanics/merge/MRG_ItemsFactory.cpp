/*
 * Turns one cell of a level's grid into a piece record. CreatePiece looks the cell's name up in
 * the Pieces sheet, has GetObjectTypeEnum turn the row's type text into a kind, constructs the
 * class for that kind and passes the row, the cell data and the base node to it through SetNode.
 * Missing configuration, an unknown name and an unknown type all end in an empty record, so the
 * caller gets a record and not null.
 */
#include "mechanics/merge/MRG_ItemsFactory.h"

#include "core/ROOT_DebugManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_NodeData_Coin.h"
#include "mechanics/merge/MRG_NodeData_EnergyMaker.h"
#include "mechanics/merge/MRG_NodeData_EnergyOrb.h"
#include "mechanics/merge/MRG_NodeData_Flying.h"
#include "mechanics/merge/MRG_NodeData_Productable.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace Merge {

MRG_ObjectTypeEnum MRG_PiecesFactory::GetObjectTypeEnum(std::string_view type) {
    if (std::optional<MRG_ObjectTypeEnum> parsed = ParseObjectType(type)) return *parsed;
    Root::ROOT_DebugManager::LogError("Błąd podczas parsowania typu obiektu Merge: Zły typ obiektu Merge w sheecie! Typ: " +
                                      std::string(type) + "\nno kind is named \"" + std::string(type) + "\"");
    return MRG_ObjectTypeEnum::EMPTY;
}

std::shared_ptr<MRG_NodeData> MRG_PiecesFactory::CreatePiece(const MergeLevelDataSheetObjectData& objectData,
                                                             Mechanics::NodeData* baseNode) {
    auto* base = dynamic_cast<MRG_NodeData*>(baseNode);
    std::optional<MergePiecesSheetData> row;
    // The row is cloned, so the piece gets its own copy and later changes to it do not reach the
    // sheet. Without a sheet, or without this id in it, row stays unset.
    if (const MRG_PiecesSheet* sheet = PiecesSheet())
        if (const MergePiecesSheetData* found = sheet->GetMergePiecesSheetDataById(objectData.name)) row = found->Clone();
    MRG_ObjectTypeEnum type = MRG_ObjectTypeEnum::EMPTY;
    std::shared_ptr<MRG_NodeData> piece;
    if (row) {
        type = GetObjectTypeEnum(row->type);
        switch (type) {
            case MRG_ObjectTypeEnum::NORMAL: piece = std::make_shared<MRG_NodeData_Normal>(); break;
            case MRG_ObjectTypeEnum::ABYSS: piece = std::make_shared<MRG_NodeData_Abyss>(); break;
            case MRG_ObjectTypeEnum::PILE: piece = std::make_shared<MRG_NodeData_Pile>(); break;
            case MRG_ObjectTypeEnum::CRATE: piece = std::make_shared<MRG_NodeData_Crate>(); break;
            case MRG_ObjectTypeEnum::COLLECTABLE: piece = std::make_shared<MRG_NodeData_Collectable>(); break;
            case MRG_ObjectTypeEnum::FLYING: piece = std::make_shared<MRG_NodeData_Flying>(); break;
            // This case is also reached by a type text that could not be parsed; unlike the branch
            // without a row, the record then still carries its row.
            case MRG_ObjectTypeEnum::EMPTY: piece = std::make_shared<MRG_NodeData_Empty>(); break;
            case MRG_ObjectTypeEnum::COIN: piece = std::make_shared<MRG_NodeData_Coin>(); break;
            case MRG_ObjectTypeEnum::EnergyOrb: piece = std::make_shared<MRG_NodeData_EnergyOrb>(); break;
            case MRG_ObjectTypeEnum::EnergyMaker: piece = std::make_shared<MRG_NodeData_EnergyMaker>(); break;
            // A kind that parses but has no case here gets the plain base record, with its parsed
            // type still passed to SetNode.
            default: piece = std::make_shared<MRG_NodeData>(); break;
        }
    } else {
        piece = std::make_shared<MRG_NodeData_Empty>();
    }
    // Stands in for the base node when baseNode is null or not an MRG_NodeData, since SetNode
    // takes a reference. It lives only until this call returns.
    MRG_NodeData fallback;
    piece->SetNode(base ? *base : fallback, std::move(row), objectData, type);
    return piece;
}

const MRG_PiecesSheet* MRG_PiecesFactory::PiecesSheet() {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
    return config ? config->MRG_PiecesSheet() : nullptr;
}

}  // namespace Merge
