#pragma once
#include <vector>

#include "core/IPublishingManager.h"

namespace Root {

// Publishing without a publisher: no web views, no external popups, no services or support
// buttons. Whether the privacy policy must be accepted first, its links, the language button
// and the social page come from the main configuration (ROOT_MainConfig).
class ROOT_DefaultPublishingManager : public IPublishingManager {
public:
    // Stores the privacy policy as accepted.
    void Init() override;
    // Without a main configuration: no policy, no links, the language button, no social page.
    bool IfRequirePrivacyPolicy() const override;
    bool IsOpenedWebView() const override { return false; }
    bool IsShowingExternalPopup() const override { return false; }
    void CloseWebView() override {}

    std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const override;
    bool AllowLanguageButton() const override;
    bool ShowServicesButton() const override { return false; }
    void HandleServicesButtonClick() override {}
    bool ShowSupportButton() const override { return false; }
    void OpenSupport() override {}
    bool ShowFacebookButton() const override;
    // Opens the configured social page; none configured or a refused address is reported.
    void OpenFacebook() override;
};

}  // namespace Root
