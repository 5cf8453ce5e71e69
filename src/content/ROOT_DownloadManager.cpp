/*
 * Polls the device's reachability and builds the download error popups. The connection queries all
 * ask ReachabilityNow, which reads the world's state afresh on each call. Start records the first
 * state and Update compares later ones with it, so the hub hears of changes only. HandleError
 * picks a text by error kind and hands it to the download views.
 */
#include "content/ROOT_DownloadManager.h"

#include "content/IDownloadViews.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/delivery/NetworkReachability.h"

namespace Root {

engine::Reachability ROOT_DownloadManager::ReachabilityNow() const {
    const std::shared_ptr<engine::NetworkReachability> reachability = engine::NetworkReachability::Current(GetWorld());
    // With no reachability object the device counts as being on the local network, so
    // ConnectionType gives "wifi" and no error text switches to the no-connection one.
    return reachability ? reachability->Reachability() : engine::Reachability::ViaLocalAreaNetwork;
}

bool ROOT_DownloadManager::NoConnectionDetected() const {
    return ReachabilityNow() == engine::Reachability::NotReachable;
}

bool ROOT_DownloadManager::IsDataConnection() const {
    return ReachabilityNow() == engine::Reachability::ViaCarrierData;
}

bool ROOT_DownloadManager::IsCableOrWifiConnection() const {
    return ReachabilityNow() == engine::Reachability::ViaLocalAreaNetwork;
}

std::string ROOT_DownloadManager::ConnectionType() const {
    if (IsCableOrWifiConnection()) return "wifi";
    if (IsDataConnection()) return "mobile";
    return "none";
}

// Sets the baseline without telling the hub: a game started off line raises no event until the
// connection comes back.
void ROOT_DownloadManager::Start() { currentStatus = NoConnectionDetected(); }

void ROOT_DownloadManager::Update() {
    const bool offline = NoConnectionDetected();
    if (offline == currentStatus) return;
    currentStatus = offline;
    // The stored flag means off line while the hub takes on line, hence the negation. The state is
    // already saved here, so a change seen without a hub is not sent again later.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnConnectionChanged(!offline);
}

void ROOT_DownloadManager::HandleError(ErrorType errorType, std::function<void()> onConfirm, const std::string& planeErrorMessage,
                                       int stringSize) {
    IDownloadViews* views = Reach<IDownloadViews>();
    const auto translate = [views](const std::string& key) { return views ? views->Translate(key) : key; };
    std::string text;
    switch (errorType) {
        case ErrorType::Download:
            if (NoConnectionDetected()) {
                // Recurses once at most, since the NoConnection case never comes back to Download.
                HandleError(ErrorType::NoConnection, nullptr, "", 0);
                return;
            }
            text = translate("ui_download_error_download");
            break;
        case ErrorType::Save: text = translate("ui_download_error_save"); break;
        case ErrorType::NoSpace: text = translate("ui_download_error_nospace"); break;
        case ErrorType::NoConnection: text = translate("ui_download_error_noconnection"); break;
        default: return;
    }
    if (!text.empty() && !planeErrorMessage.empty()) text += "\n" + planeErrorMessage;
    // Wraps the appended message as well, so both parts share one size; 0 or less leaves the text
    // as it is.
    if (stringSize > 0) text = "<size=" + std::to_string(stringSize) + ">" + text + "</size>";
    if (views)
        views->OpenConfirmationPopup(std::move(onConfirm), translate("ui_download_error_header"), text, translate("ui_ok"), true,
                                     false);
}

}  // namespace Root
