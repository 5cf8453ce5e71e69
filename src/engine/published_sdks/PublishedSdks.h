#pragma once
// engine/published_sdks: stand-ins of the SDKs a publisher's build links (attribution
// analytics, crash reporting, ad-mediation consent). Analytics events go to analytics.jsonl,
// every other call to publishing.jsonl, both in the world's save folder and one JSON object a
// line, so runs and tests can see what the game asked. Needs core and io. (The publisher's own
// SDK is a library of its own beside it, in engine/publisher_sdk.)

#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

// A world's publishing.jsonl: {"sdk": ..., "call": ..., "values": {...}} a line, in call order.
class PublishingRecord {
public:
    explicit PublishingRecord(World& world) : world_(world) {}
    static PublishingRecord& Of(World& world);

    using Values = std::vector<std::pair<std::string, std::string>>;
    // Appends one line; a record that cannot be written is logged once and the game goes on.
    void Record(const std::string& sdk, const std::string& call, const Values& values = {});

private:
    World& world_;
    bool reportedFailure_ = false;
};

// The attribution SDK: initialised with the developer key, then started; its send-event
// writes {"time": real seconds, "event": name, "values": {...}} a line to analytics.jsonl.
class AttributionSdk {
public:
    static void Init(World& world, const std::string& devKey, const std::string& appId);
    static void Start(World& world);
    static void SendEvent(World& world, const std::string& eventName, const PublishingRecord::Values& values);
};

// The crash reporter and its app-services dependency check. The stand-in's check finds
// everything available.
class CrashReporter {
public:
    enum class DependencyStatus { Available, UnavailableOther };
    static DependencyStatus CheckDependencies(World& world);
    static void Log(World& world, const std::string& text);
    static void SetCustomKey(World& world, const std::string& key, const std::string& value);
    static void SetUserId(World& world, const std::string& id);
    static void RecordException(World& world, const std::string& message, bool fatal);
};

// The consent setters of the ad-mediation networks' adapters: each records what it was given.
class MediationConsent {
public:
    static void Set(World& world, const std::string& network, const std::string& key, const std::string& value);
};

}  // namespace engine
