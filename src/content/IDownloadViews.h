#pragma once
#include <functional>
#include <string>

#include "core/Services.h"

namespace Root {

// What downloads show through the UI (ui/), which sits above content: the translation
// lookup, the loading dim, the download popup and the confirmation popup.
class IDownloadViews {
public:
    virtual ~IDownloadViews() = default;

    virtual std::string Translate(const std::string& key) const = 0;
    virtual void SetLoadingDim(bool active, const std::string& message) = 0;
    virtual void SetLoadingDimMessage(const std::string& message) = 0;
    virtual void OpenDownloadPopup(float currentProgress, bool disableClosing, const std::string& header,
                                   const std::string& message) = 0;
    virtual void SetDownloadPopupTargetProgress(float megabytes) = 0;
    virtual void SetDownloadPopupProgress(float percent, bool forceValue) = 0;
    virtual void CloseDownloadPopup() = 0;
    // The one-button form; onConfirm may be empty.
    virtual void OpenConfirmationPopup(std::function<void()> onConfirm, const std::string& title, const std::string& message,
                                       const std::string& confirm, bool setOnTop, bool setLast) = 0;
};

}  // namespace Root
