#pragma once
#include <string>
#include <vector>

#include "core/IPublishingManager.h"

namespace Root {

// Publishing without a publisher: no web views, no external popups, no services or support
// buttons. Whether the privacy policy must be accepted first is the main configuration's
// requirePrivacyPolicy; the policy's links, the language button and the social page are
// this component's settings in the configuration scene.
class ROOT_DefaultPublishingManager : public IPublishingManager {
public:
    // Scene fields.
    std::vector<LinkButtonParams> privacyPolicyLinks;
    bool allowLanguageButton = true;
    bool showFacebookButton = false;
    std::string facebookAddress;  // an http or https address

    // Stores the privacy policy as accepted.
    void Init() override;
    bool IfRequirePrivacyPolicy() const override { return false; }  // TODO(frontend)
    bool IsOpenedWebView() const override { return false; }
    bool IsShowingExternalPopup() const override { return false; }
    void CloseWebView() override {}

    std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const override { return {}; }  // TODO(frontend)
    bool AllowLanguageButton() const override { return true; }                                  // TODO(frontend)
    bool ShowServicesButton() const override { return false; }
    void HandleServicesButtonClick() override {}
    bool ShowSupportButton() const override { return false; }
    void OpenSupport() override {}
    bool ShowFacebookButton() const override { return false; }  // TODO(frontend)
    void OpenFacebook() override {}                             // TODO(frontend)
};

}  // namespace Root
