/*
 * Carries the answer to a carrier-data prompt from whoever gives it to the code deciding whether
 * downloads wait. The desktop policy hands back a prompt already answered, while the manual one
 * keeps its latest prompt and reads the result from it on each query.
 */
#include "engine/delivery/CellularDataPolicy.h"

namespace engine {

PackError CellularConfirmation::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

CellularConfirmationResult CellularConfirmation::Result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

void CellularConfirmation::Answer(CellularConfirmationResult result, PackError error) {
    {
        std::lock_guard lock(mutex_);
        if (IsDone()) return;
        // An error overrides the given result: Accepted with an error is stored as Unknown, so it
        // never lifts the wait.
        result_ = error == PackError::NoError ? result : CellularConfirmationResult::Unknown;
        error_ = error;
    }
    Finish();
}

std::shared_ptr<CellularConfirmation> DesktopCellularDataPolicy::ShowConfirmation() {
    auto confirmation = std::make_shared<CellularConfirmation>();
    confirmation->Answer(CellularConfirmationResult::Accepted);
    return confirmation;
}

void ManualCellularDataPolicy::SetOnCellular(bool onCellular) {
    std::lock_guard lock(mutex_);
    onCellular_ = onCellular;
    // Even setting the same value again drops an earlier acceptance.
    last_.reset();
}

void ManualCellularDataPolicy::SetAnswer(CellularConfirmationResult result, PackError error) {
    std::lock_guard lock(mutex_);
    answer_ = result;
    answerError_ = error;
}

bool ManualCellularDataPolicy::MustWaitForWifi() const {
    std::lock_guard lock(mutex_);
    if (!onCellular_) return false;
    // No prompt yet, an open one, a denied one and a failed one all mean waiting.
    return !(last_ && last_->IsDone() && last_->Result() == CellularConfirmationResult::Accepted);
}

std::shared_ptr<CellularConfirmation> ManualCellularDataPolicy::ShowConfirmation() {
    auto confirmation = std::make_shared<CellularConfirmation>();
    ++shown_;
    std::lock_guard lock(mutex_);
    if (answer_ != CellularConfirmationResult::Unknown || answerError_ != PackError::NoError) {
        confirmation->Answer(answer_, answerError_);
    }
    // Replaces an accepted prompt too, so showing another that stays open makes downloads wait
    // again.
    last_ = confirmation;
    return confirmation;
}

}  // namespace engine
