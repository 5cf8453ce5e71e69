#pragma once
#include <vector>

#include "core/LinkButtonParams.h"
#include "engine/core/Component.h"

namespace Root {

// What the game asks of its publishing services.
class IPublishingManager : public engine::Component {
public:
    virtual void Init() = 0;
    virtual bool IfRequirePrivacyPolicy() const = 0;
    virtual bool IsOpenedWebView() const = 0;
    virtual bool IsShowingExternalPopup() const = 0;
    virtual void CloseWebView() = 0;

    // --- Front-end services. A publisher that offers none keeps these answers: no policy
    // links, no extra buttons, clicks that do nothing. ---
    virtual std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const { return {}; }
    virtual bool AllowLanguageButton() const { return true; }
    virtual bool ShowServicesButton() const { return false; }
    virtual void HandleServicesButtonClick() {}

    // The settings popup's support and social-page buttons; a build without them shows none.
    virtual bool ShowSupportButton() const { return false; }
    virtual void OpenSupport() {}
    virtual bool ShowFacebookButton() const { return false; }
    virtual void OpenFacebook() {}
};

}  // namespace Root
