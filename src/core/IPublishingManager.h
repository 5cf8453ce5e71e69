#pragma once
#include <string>
#include <vector>

#include "core/LinkButtonParams.h"
#include "engine/core/Component.h"

namespace Root {

// What the game asks of its publishing services. Operations stand in the order the
// publishers' managers implement them; a publisher that offers nothing keeps the defaults:
// no policy links, no extra buttons, clicks that do nothing, no level limit.
class IPublishingManager : public engine::Component {
public:
    virtual bool IsShowingExternalPopup() const = 0;
    // The game's content ends at LastLevel when it is set.
    virtual bool IsLimitedLevels() const { return !LastLevel().empty(); }
    virtual std::string LastLevel() const { return {}; }
    virtual bool ShowServicesButton() const { return false; }
    virtual void HandleServicesButtonClick() {}
    virtual bool IfRequirePrivacyPolicy() const = 0;
    // The settings popup's support button (outside levels); a build without one shows none.
    virtual bool ShowSupportButton() const { return false; }
    virtual bool AllowLanguageButton() const { return true; }
    virtual std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const { return {}; }
    virtual void Init() = 0;
    virtual void OpenSupport() {}
    virtual bool ShowFacebookButton() const { return false; }
    virtual void OpenFacebook() {}
    // An analytics tracker is ready; no manager needs to hear it yet.
    virtual void OnTrackerInitialized() {}
    virtual void CloseWebView() = 0;
    virtual bool IsOpenedWebView() const = 0;
};

}  // namespace Root
