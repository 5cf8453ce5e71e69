/*
 * Answers the game's publishing questions from the main configuration and keeps a saved count of
 * rate-us occasions. Init subscribes to the event hub; a map load then asks ShouldShowRateUs about
 * the player's current level and, on a match, raises the count in the world's settings store. The
 * configuration is looked up afresh on each question, so its absence is handled at each call. The
 * codec at the end reads and writes the rate-us entries as JSON.
 */
#include "publishing/ROOT_DefaultPublishingManager.h"

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/World.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SettingsStore.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

namespace {

const ROOT_MainConfig* Config() { return Reach<ROOT_MainConfig>(); }

}  // namespace

void ROOT_DefaultPublishingManager::Init() { SubscribeToEvents(); }

void ROOT_DefaultPublishingManager::SubscribeToEvents() {
    // The flag is set only once a hub was found, so an Init that comes before the hub exists can
    // be repeated and still subscribe.
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    // Init may run twice (splash end, then the policy's acceptance): one count per map load.
    if (!hub || subscribed_) return;
    subscribed_ = true;
    hub->MapLoaded.Add(this, [this] { OnMapLoaded(); });
}

void ROOT_DefaultPublishingManager::OnMapLoaded() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile || !ShouldShowRateUs(profile->CurrentLevel())) return;
    engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    const int count = store.GetInt(SAVED_RATE_US_COUNT, 0);
    // The cap is on the total, not per level: with two entries the saved count goes 0, 1, 2 and
    // then stays at 2.
    if (count < static_cast<int>(rateUsAfterLevels.size())) store.SetInt(SAVED_RATE_US_COUNT, count + 1);
}

bool ROOT_DefaultPublishingManager::ShouldShowRateUs(const std::string& levelId) const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    for (const RateUsLevel& entry : rateUsAfterLevels) {
        // A failed entry leads to the next one instead of ending the search, since the list may
        // hold several entries for one level.
        if (entry.levelId != levelId) continue;
        if (entry.requiredStars == 0) return true;
        const ROOT_LevelData* data = profile ? profile->GetLevelData(levelId) : nullptr;
        // Admits 1 up to the number of stars, which keeps the index below in range: with three
        // stars, a requirement of 4 or -1 never matches.
        if (!data || entry.requiredStars < 0 || entry.requiredStars > static_cast<int>(data->stars.size())) continue;
        // Requirements count from 1 and the list from 0, so requiredStars 2 looks at stars[1]; a
        // value of 0 or more meets it.
        if (data->stars[static_cast<std::size_t>(entry.requiredStars - 1)] >= 0) return true;
    }
    return false;
}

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

void DefaultMobilePublishingManager::Init() { ROOT_DefaultPublishingManager::Init(); }

}  // namespace Root

namespace engine {

// False means that something was reported, yet v may already hold the fields that were read well.
bool FieldCodec<Root::RateUsLevel>::Read(const nlohmann::json& j, Root::RateUsLevel& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expects a rate-us level {\"levelId\": .., \"requiredStars\": ..}, got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    for (auto& [key, x] : j.items()) {
        // The read stands before "&& ok" so that it still runs after an earlier failure, and one
        // load reports the errors of all fields.
        if (key == "levelId") ok = FieldCodec<std::string>::Read(x, v.levelId, ctx) && ok;
        else if (key == "requiredStars") ok = FieldCodec<int>::Read(x, v.requiredStars, ctx) && ok;
        else {
            ctx.Error("unknown rate-us level field " + key);
            ok = false;
        }
    }
    return ok;
}

nlohmann::json FieldCodec<Root::RateUsLevel>::Write(const Root::RateUsLevel& v, SaveContext&) {
    return {{"levelId", v.levelId}, {"requiredStars", v.requiredStars}};
}

}  // namespace engine
