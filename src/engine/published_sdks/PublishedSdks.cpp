#include "engine/published_sdks/PublishedSdks.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"

namespace engine {

PublishingRecord& PublishingRecord::Of(World& world) { return world.Module<PublishingRecord>(); }

namespace {

// Values keep the order they were given in: a plain object would sort them.
nlohmann::ordered_json ValuesObject(const PublishingRecord::Values& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : values) object[name] = value;
    return object;
}

bool AppendLine(World& world, const char* file, const nlohmann::ordered_json& line) {
    const auto folder = Paths::Of(world).SaveFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream out(folder / file, std::ios::app);
    out << line.dump() << '\n';
    return static_cast<bool>(out);
}

}  // namespace

void PublishingRecord::Record(const std::string& sdk, const std::string& call, const Values& values) {
    nlohmann::ordered_json line;
    line["sdk"] = sdk;
    line["call"] = call;
    line["values"] = ValuesObject(values);
    if (!AppendLine(world_, "publishing.jsonl", line) && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Warning("publishing.jsonl could not be written in " + Paths::Of(world_).SaveFolder().string());
    }
}

void AttributionSdk::Init(World& world, const std::string& devKey, const std::string& appId) {
    // The key itself is a secret of the build: the record says only whether one was given.
    PublishingRecord::Of(world).Record("attribution", "init", {{"devKey", devKey.empty() ? "missing" : "set"}, {"appId", appId}});
}

void AttributionSdk::Start(World& world) { PublishingRecord::Of(world).Record("attribution", "start"); }

void AttributionSdk::SendEvent(World& world, const std::string& eventName, const PublishingRecord::Values& values) {
    nlohmann::ordered_json line;
    line["time"] = world.GetTime().RealTime();
    line["event"] = eventName;
    line["values"] = ValuesObject(values);
    if (!AppendLine(world, "analytics.jsonl", line)) Log::Warning("analytics.jsonl could not be written");
}

CrashReporter::DependencyStatus CrashReporter::CheckDependencies(World& world) {
    PublishingRecord::Of(world).Record("crash_reporter", "check_dependencies", {{"status", "available"}});
    return DependencyStatus::Available;
}

void CrashReporter::Log(World& world, const std::string& text) {
    PublishingRecord::Of(world).Record("crash_reporter", "log", {{"text", text}});
}

void CrashReporter::SetCustomKey(World& world, const std::string& key, const std::string& value) {
    PublishingRecord::Of(world).Record("crash_reporter", "set_custom_key", {{"key", key}, {"value", value}});
}

void CrashReporter::SetUserId(World& world, const std::string& id) {
    PublishingRecord::Of(world).Record("crash_reporter", "set_user_id", {{"id", id}});
}

void CrashReporter::RecordException(World& world, const std::string& message, bool fatal) {
    PublishingRecord::Of(world).Record("crash_reporter", "record_exception", {{"message", message}, {"fatal", fatal ? "true" : "false"}});
}

void MediationConsent::Set(World& world, const std::string& network, const std::string& key, const std::string& value) {
    PublishingRecord::Of(world).Record("mediation", "consent", {{"network", network}, {"key", key}, {"value", value}});
}

}  // namespace engine
