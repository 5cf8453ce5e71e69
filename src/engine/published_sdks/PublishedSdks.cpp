#include "engine/published_sdks/PublishedSdks.h"

#include <filesystem>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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

// A world's record files, each opened once: opening one for every line cost more than the
// line. A file is opened again when the save folder changed or after a failed write. Lines
// are appended (the end is found at each write), so a reader may empty a file by truncating
// it, not by removing it; every line is flushed, so a crash loses none.
struct OpenRecordFiles {
    explicit OpenRecordFiles(World&) {}
    struct File {
        std::filesystem::path folder;
        std::ofstream out;
    };
    std::map<std::string, File, std::less<>> files;
};

bool AppendLine(World& world, const char* file, std::string_view line) {
    OpenRecordFiles::File& record = world.Module<OpenRecordFiles>().files[file];
    auto folder = Paths::Of(world).SaveFolder();
    if (!record.out.is_open() || !record.out || record.folder != folder) {
        record.out.close();
        record.out.clear();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        record.out.open(folder / file, std::ios::app);
        record.folder = std::move(folder);
    }
    record.out << line << '\n';
    record.out.flush();
    return static_cast<bool>(record.out);
}

// A JSON string: quotes, backslashes and control characters escaped, the rest as given (UTF-8).
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

void PublishingRecord::Record(const std::string& sdk, const std::string& call, const Values& values) {
    nlohmann::ordered_json line;
    line["sdk"] = sdk;
    line["call"] = call;
    line["values"] = ValuesObject(values);
    if (!AppendLine(world_, "publishing.jsonl", line.dump()) && !reportedFailure_) {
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
    // Written by hand: a game sends thousands, and a JSON tree per event cost more than the write.
    std::string line = "{\"time\":";
    char number[32];
    const auto [end, error] = std::to_chars(number, number + sizeof number, world.GetTime().RealTime());
    line.append(number, error == std::errc{} ? end : number);
    line += ",\"event\":";
    AppendJsonString(line, eventName);
    line += ",\"values\":{";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        AppendJsonString(line, values[i].first);
        line += ':';
        AppendJsonString(line, values[i].second);
    }
    line += "}}";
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
