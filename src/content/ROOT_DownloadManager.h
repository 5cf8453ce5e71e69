#pragma once
#include <functional>
#include <string>

#include "content/ErrorType.h"
#include "engine/core/Component.h"

namespace engine {
enum class Reachability;
}

namespace Root {

// Watches reachability (ConnectionChanged on the hub when the device goes on or off line)
// and shows the download error popups.
class ROOT_DownloadManager : public engine::Component {
public:
    bool currentStatus = false;  // no reachability at the last check

    bool NoConnectionDetected() const;
    bool IsDataConnection() const;
    bool IsCableOrWifiConnection() const;
    // "wifi", "mobile" or "none". All of these ask the world's reachability (tests set
    // theirs through engine::NetworkReachability::SetCurrent on their world).
    std::string ConnectionType() const;

    // The error popup of a kind: the confirmation popup's one-button form. Download while
    // off line shows the no-connection text instead, without the action and message.
    void HandleError(ErrorType errorType, std::function<void()> onConfirm, const std::string& planeErrorMessage,
                     int stringSize);

    void Start() override;
    void Update() override;

private:
    engine::Reachability ReachabilityNow() const;
};

}  // namespace Root
