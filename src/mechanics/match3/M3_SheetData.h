#pragma once
#include <string>
#include <vector>

#include "mechanics/match3/M3_NodeTypeEnum.h"

namespace Match3 {

// Row records of the match-3 configuration sheets; the sheets' own records never change
// after loading, so users take clones.

// One tile kind: a row of the Tiles sheet, keyed by id.
struct Match3TilesSheetData {
    std::string id;
    std::string name;
    std::string description;
    // The id read as a tile type; Empty for an id that names none (such a row adds no tiles).
    M3_NodeTypeEnum type = M3_NodeTypeEnum::Empty;

    Match3TilesSheetData Clone() const { return *this; }
};

// One spell: a row of the Spells sheet, keyed by id (also the spell's type name).
struct M3_SpellsSheetData {
    std::string id;
    std::string name;
    std::string description;
    // Entries such as "10*manaChaos", one per pool the spell takes from.
    std::vector<std::string> cost;

    M3_SpellsSheetData Clone() const { return *this; }
};

// One character at one level: a row of the Characters sheet, keyed by "<id>_<Level>". The
// numbers are kept as written; the sheet has checked that they are whole numbers.
struct M3_CharactersSheetData {
    std::string id;
    std::string hp;
    std::string maxChaos;
    std::string maxSun;
    std::string maxMoon;
    std::string maxStar;
    // Spell ids; empty for none.
    std::string spell1;
    std::string spell2;
    std::string spell3;
    std::string spell4;

    M3_CharactersSheetData Clone() const { return *this; }
};

}  // namespace Match3
