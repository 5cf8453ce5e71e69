/*
 * Passes the download code's requests on to the UI manager's widgets. The popups are kept in the
 * UI manager's fields, so this class has no state of its own, and a popup built for one call is
 * reused by the next. Without a UI manager the widget calls do nothing.
 */
#include "ui/DownloadViews.h"

#include "core/Reach.h"
#include "ui/ConfirmationPopup.h"
#include "ui/DownloadManagerPopup.h"
#include "ui/LoadingDim.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

ROOT_UIManager* UI() { return Reach<ROOT_UIManager>(); }

DownloadManagerPopup* DownloadPopup() {
    ROOT_UIManager* ui = UI();
    if (!ui) return nullptr;
    // The new popup is stored in the manager, so it is built again only if that reference becomes
    // empty.
    if (!ui->downloadPopup.Get()) ui->downloadPopup.Reset(DownloadManagerPopup::Create());
    return ui->downloadPopup.Get();
}

}  // namespace

std::string DownloadViews::Translate(const std::string& key) const { return ROOT_LangManager::Translate(key); }

void DownloadViews::SetLoadingDim(bool active, const std::string& message) {
    ROOT_UIManager* ui = UI();
    // Unlike the popups, the dim is not built on demand: without one the call has no effect.
    if (LoadingDim* dim = ui ? ui->loadingDim.Get() : nullptr) dim->SetActive(active, message);
}

void DownloadViews::SetLoadingDimMessage(const std::string& message) {
    ROOT_UIManager* ui = UI();
    if (LoadingDim* dim = ui ? ui->loadingDim.Get() : nullptr) dim->SetMessage(message);
}

void DownloadViews::OpenDownloadPopup(float currentProgress, bool disableClosing, const std::string& header,
                                      const std::string& message) {
    if (DownloadManagerPopup* popup = DownloadPopup()) popup->Open(currentProgress, disableClosing, header, message);
}

void DownloadViews::SetDownloadPopupTargetProgress(float megabytes) {
    if (DownloadManagerPopup* popup = DownloadPopup()) popup->SetTargetProgress(megabytes);
}

// Goes through DownloadPopup, so even a progress call that comes before the opening one builds the
// popup.
void DownloadViews::SetDownloadPopupProgress(float percent, bool forceValue) {
    if (DownloadManagerPopup* popup = DownloadPopup()) popup->SetProgress(percent, forceValue);
}

void DownloadViews::CloseDownloadPopup() {
    ROOT_UIManager* ui = UI();
    // Reads the field directly instead of calling DownloadPopup, so that closing does not build a
    // popup just to close it.
    if (DownloadManagerPopup* popup = ui ? ui->downloadPopup.Get() : nullptr) popup->Close();
}

void DownloadViews::OpenConfirmationPopup(std::function<void()> onConfirm, const std::string& title, const std::string& message,
                                          const std::string& confirm, bool setOnTop, bool setLast) {
    ROOT_UIManager* ui = UI();
    // The request is dropped here, and onConfirm is not called.
    if (!ui) return;
    if (!ui->confirmationPopup.Get()) ui->confirmationPopup.Reset(ConfirmationPopup::Create());
    ui->confirmationPopup->Open(std::move(onConfirm), title, message, confirm, engine::Sprite{}, setOnTop, setLast);
}

}  // namespace Root
