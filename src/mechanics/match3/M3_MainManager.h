#pragma once
#include <string_view>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "framework/BaseMainManager.h"
#include "mechanics/match3/M3_ManaType.h"

namespace Match3 {

// The mechanic's root: the framework's start registers it and loads the configuration
// document and the locations' "Levels" sheets; then the bus tells ConfigSpreadSheetsLoaded,
// on which the spells are read.
class M3_MainManager : public Mechanics::BaseMainManager {
public:
    void Start() override;
    // A duel's location has nothing of its own to load.
    engine::Routine LoadLocation() override;
    void OnConfigSpreadSheetsLoaded();

    // A pool's name ignoring case, or its value; manaChaos, with an error, for anything else.
    static M3_ManaType GetManaTypeEnum(std::string_view text);

protected:
    void Init() override {}
    engine::Routine InitSpreadSheets() override;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_MainManager> : FoundIncludingInactive<Match3::M3_MainManager> {};

}  // namespace Root
