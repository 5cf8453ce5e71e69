#include "story/ObjectiveIsOpenedCondition.h"

#include "framework/IIngameMenu.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"

namespace Root {

// Compared with the expected value like every other condition: true asks for an open panel.
bool ObjectiveIsOpenedCondition::Check() const {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::IIngameMenu* menu = model ? model->IngameMenu.Get() : nullptr;
    const bool open = menu && menu->ObjectivesOpen();
    return open == ExpectedValue();
}

}  // namespace Root
