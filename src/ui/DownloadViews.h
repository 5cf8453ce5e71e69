#pragma once
#include "content/IDownloadViews.h"

namespace Root {

// The UI's side of downloads: the UI manager's loading dim, download popup and
// confirmation popup (made on first use when the scene has none), and the translations.
class DownloadViews : public IDownloadViews {
public:
    std::string Translate(const std::string& key) const override;
    void SetLoadingDim(bool active, const std::string& message) override;
    void SetLoadingDimMessage(const std::string& message) override;
    void OpenDownloadPopup(float currentProgress, bool disableClosing, const std::string& header,
                           const std::string& message) override;
    void SetDownloadPopupTargetProgress(float megabytes) override;
    void SetDownloadPopupProgress(float percent, bool forceValue) override;
    void CloseDownloadPopup() override;
    void OpenConfirmationPopup(std::function<void()> onConfirm, const std::string& title, const std::string& message,
                               const std::string& confirm, bool setOnTop, bool setLast) override;
};

}  // namespace Root
