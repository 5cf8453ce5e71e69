#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace TimeManagement {

// Keeps the tutorial spotlight above a confirmation popup opened during a tutorial, and
// puts it back when that popup closes.
class TM_ConfirmationPopupUIHandler : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void OnConfirmationPopupSetTop(bool setLast);
    void OnConfirmationPopupClose();

private:
    engine::Subscription setTop_, close_;
    bool subscribed_ = false;
};

}  // namespace TimeManagement
