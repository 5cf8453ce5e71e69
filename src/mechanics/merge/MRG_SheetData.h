#pragma once
#include <string>
#include <vector>

namespace Merge {

// Row records of the merge configuration sheets. Board pieces keep clones of their rows,
// since some fields change during play (a producer's lifes); the sheets' own records never
// change after loading.

// One piece: a row of the Pieces sheet, keyed by id.
struct MergePiecesSheetData {
    static constexpr int DEFAULT_HIERARCHY_LEVEL = 0;

    std::string id;
    std::string name;
    std::string description;
    // A piece kind's name, read ignoring case by the pieces factory.
    std::string type;
    // The family of pieces that merge into one another.
    std::string hierarchy;
    int hierarchyLvl = DEFAULT_HIERARCHY_LEVEL;
    // When not blank, the piece a merge of this one makes instead of the family's next level.
    std::string exceptionalMerge;
    // Carried with the row; nothing reads it.
    std::string softFailPrice;

    MergePiecesSheetData Clone() const { return *this; }
};

// A producer: a row of the Productable sheet, keyed by id.
struct MRG_ProductablePiecesSheetData {
    static constexpr int DEFAULT_LIFES_AMOUNT = -1;

    std::string id;
    // Each entry names a piece, optionally with a weight ("pear1(3)").
    std::vector<std::string> itemsToProduct;
    // Seconds; 0 and above select the producer's tap mode.
    float produceDuration = 0.0f;
    // How many pieces one production makes, an amount text ("N" or "A-B").
    std::string amount;
    // Productions left; DEFAULT_LIFES_AMOUNT is unlimited.
    int lifes = DEFAULT_LIFES_AMOUNT;

    MRG_ProductablePiecesSheetData Clone() const { return *this; }
};

// An energy orb: the energy it carries.
struct MRG_EnergyOrbSheetData {
    std::string id;
    int amount = 0;

    MRG_EnergyOrbSheetData Clone() const { return *this; }
};

// A coin piece: the coins it gives.
struct MRG_CoinSheetData {
    std::string id;
    int amount = 0;

    MRG_CoinSheetData Clone() const { return *this; }
};

// A family of pieces: a row of the Hierarchies sheet, keyed by hierarchy.
struct MRG_HierarchiesSheetData {
    std::string hierarchy;
    // The family's title in the diary.
    std::string displayName;
    // An HTML colour without alpha.
    std::string labelColor;
    // Carried with the row; nothing reads it.
    std::string art;

    MRG_HierarchiesSheetData Clone() const { return *this; }
};

// The flying objects of one level, filled from its settings.
class MRG_FlyingSheet {
public:
    struct MRG_FlyingSheetData {
        // The flying piece's id ("flyingObjectType").
        std::string id;
        // Objects per release, an amount text ("flyingObjectAmount").
        std::string amount;
        // "flyingObjectSpeed".
        int velocity = 0;
        // Whole seconds between releases, an amount text ("flyingObjectFrequency").
        std::string frequency;

        MRG_FlyingSheetData Clone() const { return *this; }
        std::string ToString() const {
            return "id: " + id + ", amount: " + amount + ", velocity: " + std::to_string(velocity) +
                   ", frequency: " + frequency;
        }
    };
};

}  // namespace Merge
