#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "framework/BaseMainManager.h"

namespace Merge {

// The mechanic's root: the framework's start registers it and loads the configuration
// document; its own start-up readies the managers that live for the whole run.
class MRG_MainManager : public Mechanics::BaseMainManager {
public:
    // True once the start-up routine has ended.
    bool isManagersLoaded = false;

    // A merge location needs no loading of its own.
    engine::Routine LoadLocation() override { co_return; }

protected:
    void Init() override;

private:
    engine::Routine StartUp();
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_MainManager> : FoundIncludingInactive<Merge::MRG_MainManager> {};

}  // namespace Root
