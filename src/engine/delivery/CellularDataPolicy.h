#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/AsyncOperation.h"
#include "engine/delivery/PackError.h"

namespace engine {

enum class CellularConfirmationResult { Unknown, Accepted, Denied };

// The platform's "download over carrier data?" prompt. Done once the player answered or the
// prompt failed (Error() other than NoError, Result() Unknown).
class CellularConfirmation : public AsyncOperation {
public:
    PackError Error() const;
    CellularConfirmationResult Result() const;
    // For platform implementations and fakes; the first call wins.
    void Answer(CellularConfirmationResult result, PackError error = PackError::NoError);

private:
    mutable std::mutex mutex_;
    PackError error_ = PackError::NoError;
    CellularConfirmationResult result_ = CellularConfirmationResult::Unknown;
};

// Whether downloads may run now or must wait for Wi-Fi, and the prompt that lets them use
// carrier data. Asked from the delivery worker and the main thread alike.
class CellularDataPolicy {
public:
    virtual ~CellularDataPolicy() = default;
    // True while a download must hold in WaitingForWifi.
    virtual bool MustWaitForWifi() const = 0;
    virtual std::shared_ptr<CellularConfirmation> ShowConfirmation() = 0;
};

// Desktop: never on carrier data, so nothing ever waits; the prompt answers Accepted at once.
class DesktopCellularDataPolicy final : public CellularDataPolicy {
public:
    bool MustWaitForWifi() const override { return false; }
    std::shared_ptr<CellularConfirmation> ShowConfirmation() override;
};

// Set by code (tests, tools): on carrier data or not, and how prompts end. While on carrier
// data, downloads wait for Wi-Fi until the last prompt shown has been accepted; SetOnCellular
// forgets that answer.
class ManualCellularDataPolicy final : public CellularDataPolicy {
public:
    void SetOnCellular(bool onCellular);
    // How prompts end from now on; Unknown leaves them open until Answer() of the returned
    // operation is called by the test.
    void SetAnswer(CellularConfirmationResult result, PackError error = PackError::NoError);
    int ConfirmationsShown() const { return shown_.load(); }

    bool MustWaitForWifi() const override;
    std::shared_ptr<CellularConfirmation> ShowConfirmation() override;

private:
    mutable std::mutex mutex_;
    bool onCellular_ = false;
    std::shared_ptr<CellularConfirmation> last_;  // its acceptance lets downloads use carrier data
    CellularConfirmationResult answer_ = CellularConfirmationResult::Unknown;
    PackError answerError_ = PackError::NoError;
    std::atomic<int> shown_{0};
};

}  // namespace engine
