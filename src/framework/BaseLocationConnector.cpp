/*
 * Connects a location object to its mechanic's level manager by comparing two numbers. OnEnable
 * takes one from the object's own name and the other from the scene that the locations sheet gives
 * for the current level, and registers this component when they are equal. Both go through
 * LeadingNumber, which uses -1 for "no number".
 */
#include "framework/BaseLocationConnector.h"

#include <charconv>

#include "content/LocationsSheet.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsModel.h"

namespace Mechanics {

namespace {

// "12_name" gives 12; a name without a decimal number before a "_" and a rest gives -1.
int LeadingNumber(const std::string& name) {
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos || underscore == 0) return -1;
    int number = -1;
    // from_chars stops at the first character that is not part of the number, so end must reach
    // the underscore: "12a_x" stops at "a" and gives -1.
    auto [end, ec] = std::from_chars(name.data(), name.data() + underscore, number);
    if (ec != std::errc() || end != name.data() + underscore) return -1;
    return number;
}

}  // namespace

int BaseLocationConnector::LocationNumberOfContent(const std::string& contentID) {
    Root::IAppRoot* root = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* sheets = root ? root->MainSpreadSheet() : nullptr;
    if (!sheets || !sheets->LocationsSheet()) return -1;
    return LeadingNumber(sheets->LocationsSheet()->FindSceneForContent(contentID));
}

int BaseLocationConnector::LocationNumberOfName(const std::string& name) {
    // Rejects a name that ends at its first "_": "4_" has size 2, which is not above 1 + 1.
    // Without any "_", npos + 1 wraps to 0, so the name passes on and LeadingNumber returns -1.
    return name.size() > name.find('_') + 1 ? LeadingNumber(name) : -1;
}

void BaseLocationConnector::OnEnable() {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (!launcher) return;
    MechanicComponent::OnEnable();
    const std::string& name = gameObject()->Name();
    const int own = LocationNumberOfName(name);
    Root::IAppRoot* root = Root::Reach<Root::IAppRoot>();
    // The level's location can be looked up only once the main sheets are loaded; until then it
    // counts as -1.
    const int current = root && root->AreMainSheetsLoaded() ? LocationNumberOfContent(launcher->LevelID()) : -1;
    if (own != current) return;
    if (MechanicsModel* model = Model())
        if (ILevelManager* levelManager = model->LevelManager.Get()) levelManager->SetLocationConnector(this);
}

}  // namespace Mechanics
