#include "publishing/ROOT_DefaultPublishingManager.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "engine/io/AddressOpener.h"

namespace Root {

namespace {

const ROOT_MainConfig* Config() { return ROOT_MainConfig::Current().Get(); }

}  // namespace

void ROOT_DefaultPublishingManager::Init() { CONSTANTS::PRIVACY_POLICY_ACCEPTED(true); }

bool ROOT_DefaultPublishingManager::IfRequirePrivacyPolicy() const { return Config() && Config()->requirePrivacyPolicy; }

std::vector<LinkButtonParams> ROOT_DefaultPublishingManager::GetPrivacyPolicyPopupParams() const {
    return Config() ? Config()->privacyPolicyLinks : std::vector<LinkButtonParams>{};
}

bool ROOT_DefaultPublishingManager::AllowLanguageButton() const { return !Config() || Config()->allowLanguageButton; }

bool ROOT_DefaultPublishingManager::ShowFacebookButton() const { return Config() && Config()->showFacebookButton; }

void ROOT_DefaultPublishingManager::OpenFacebook() {
    const std::string address = Config() ? Config()->facebookAddress : std::string();
    if (address.empty()) {
        ROOT_DebugManager::LogWarning("Publishing: no social page address is configured");
        return;
    }
    if (!engine::AddressOpener::Of(GetWorld()).Open(address)) ROOT_DebugManager::LogWarning("Publishing: the social page address was refused");
}

}  // namespace Root
