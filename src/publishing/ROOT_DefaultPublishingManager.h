#pragma once
#include <string>
#include <vector>

#include "core/IPublishingManager.h"
#include "engine/scene/FieldCodec.h"

namespace Root {

// A level after which a rate-us occasion counts; requiredStars 0 needs no star.
struct RateUsLevel {
    std::string levelId;
    int requiredStars = 0;
    bool operator==(const RateUsLevel&) const = default;
};

// Publishing without a publisher: no ads, analytics, promotions or web views, no services or
// support buttons. Whether the privacy policy must be accepted first, its links, the language
// button and the social page come from the main configuration (ROOT_MainConfig); the level
// limit and the rate-us levels are this component's own settings.
class ROOT_DefaultPublishingManager : public IPublishingManager {
public:
    static constexpr const char* SAVED_RATE_US_COUNT = "RatePopupShownCount";
    static constexpr const char* RateUsPrefsKey = "RateUsInfo";  // kept for old saves; not read

    // --- Settings (set in the scene) ---
    std::string _lastLevel;  // empty: no limit
    std::vector<RateUsLevel> rateUsAfterLevels;
    bool excludeUnusedScenes = false;  // not read by the game

    bool IsShowingExternalPopup() const override { return false; }
    bool IsLimitedLevels() const override { return !_lastLevel.empty(); }
    std::string LastLevel() const override { return _lastLevel; }
    bool ShowServicesButton() const override { return false; }
    void HandleServicesButtonClick() override {}
    // Without a main configuration: no policy, no links, the language button, no social page.
    bool IfRequirePrivacyPolicy() const override;
    bool ShowSupportButton() const override { return false; }
    bool AllowLanguageButton() const override;
    std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const override;
    // Subscribes to the hub. The acceptance of the policy is the privacy popup's to store:
    // starting up must not record a consent the player never gave.
    void Init() override;
    void OpenSupport() override {}
    bool ShowFacebookButton() const override;
    // Opens the configured social page; none configured or a refused address is reported.
    void OpenFacebook() override;
    void OnTrackerInitialized() override {}
    void CloseWebView() override {}
    bool IsOpenedWebView() const override { return false; }

    virtual void SubscribeToEvents();
    // Counts a rate-us occasion after a qualifying current level, up to one per entry.
    virtual void OnMapLoaded();
    // Whether an entry of rateUsAfterLevels for the level is met (its star earned, or none needed).
    bool ShouldShowRateUs(const std::string& levelId) const;

private:
    bool subscribed_ = false;
};

// The mobile build's manager: the same answers; its platform start-ups have nothing to do yet.
class DefaultMobilePublishingManager : public ROOT_DefaultPublishingManager {
public:
    void Init() override;
    void InitATT() {}
    void InitializeMediations() {}
};

}  // namespace Root

namespace engine {

// {"levelId": id, "requiredStars": n}; a key left out keeps its default.
template <>
struct FieldCodec<Root::RateUsLevel> {
    static bool Read(const nlohmann::json& j, Root::RateUsLevel& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::RateUsLevel& v, SaveContext& ctx);
};

}  // namespace engine
