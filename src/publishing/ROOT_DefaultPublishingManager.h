#pragma once
#include <string>
#include <vector>

#include "core/IPublishingManager.h"
#include "engine/scene/FieldCodec.h"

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
    // The main configuration's requirePrivacyPolicy; false without a configuration.
    bool IfRequirePrivacyPolicy() const override;
    bool IsOpenedWebView() const override { return false; }
    bool IsShowingExternalPopup() const override { return false; }
    void CloseWebView() override {}

    std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const override { return privacyPolicyLinks; }
    bool AllowLanguageButton() const override { return allowLanguageButton; }
    bool ShowServicesButton() const override { return false; }
    void HandleServicesButtonClick() override {}
    bool ShowSupportButton() const override { return false; }
    void OpenSupport() override {}
    bool ShowFacebookButton() const override { return showFacebookButton; }
    // Opens facebookAddress; an empty or refused address is reported.
    void OpenFacebook() override;
};

}  // namespace Root

namespace engine {

// {"text": label, "link": address}; a key left out stays empty.
template <>
struct FieldCodec<Root::LinkButtonParams> {
    static bool Read(const nlohmann::json& j, Root::LinkButtonParams& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::LinkButtonParams& v, SaveContext& ctx);
};

}  // namespace engine
