#include "publishing/ROOT_DefaultPublishingManager.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/JsonFile.h"

namespace Root {

void ROOT_DefaultPublishingManager::Init() { CONSTANTS::PRIVACY_POLICY_ACCEPTED(true); }

bool ROOT_DefaultPublishingManager::IfRequirePrivacyPolicy() const {
    const ROOT_MainConfig* config = ROOT_MainConfig::Current.Get();
    return config && config->requirePrivacyPolicy;
}

void ROOT_DefaultPublishingManager::OpenFacebook() {
    if (facebookAddress.empty()) {
        ROOT_DebugManager::LogWarning("Publishing: no social page address is configured");
        return;
    }
    if (!engine::AddressOpener::Open(facebookAddress)) ROOT_DebugManager::LogWarning("Publishing: the social page address was refused");
}

}  // namespace Root

namespace engine {

bool FieldCodec<Root::LinkButtonParams>::Read(const nlohmann::json& j, Root::LinkButtonParams& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expects a link button {\"text\": .., \"link\": ..}, got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    for (auto& [key, x] : j.items()) {
        std::string* text = key == "text" ? &v.text : key == "link" ? &v.link : nullptr;
        if (!text) {
            ctx.Error("unknown link button field " + key);
            ok = false;
        } else if (!x.is_null()) {
            ok = FieldCodec<std::string>::Read(x, *text, ctx) && ok;
        }
    }
    return ok;
}

nlohmann::json FieldCodec<Root::LinkButtonParams>::Write(const Root::LinkButtonParams& v, SaveContext&) {
    return {{"text", v.text}, {"link", v.link}};
}

}  // namespace engine
