#pragma once
#include "core/IPublishingManager.h"

namespace Root {

// Publishing without a publisher: no policy to accept first, no web views, no popups.
class ROOT_DefaultPublishingManager : public IPublishingManager {
public:
    // Stores the privacy policy as accepted.
    void Init() override;
    bool IfRequirePrivacyPolicy() const override { return false; }
    bool IsOpenedWebView() const override { return false; }
    bool IsShowingExternalPopup() const override { return false; }
    void CloseWebView() override {}
};

}  // namespace Root
