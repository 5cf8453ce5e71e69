/*
 * Passes settings on to the engine store of the current world and notes the key of each value
 * written here, so that DeleteAll can remove just those keys. The values live in the engine store
 * alone; the noted keys and the init flag share one Remembered service. Reading a setting notes
 * nothing.
 */
#include "progress/SettingsStoreX.h"

#include <set>
#include <optional>
#include <variant>

#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "core/Services.h"

namespace Root {

namespace {

// Holds key names without their values; a key written twice is kept once.
struct Remembered {
    std::set<std::string> keys;
    bool init = false;
};

// The keys this world's store was given.
Remembered& State() { return Service<Remembered>(); }

// Looked up again on each call, so a change of the current world is followed.
engine::SettingsStore& Store() { return engine::SettingsStore::Of(engine::World::Current()); }

void Remember(const std::string& key) { State().keys.insert(key); }

}  // namespace

void SettingsStoreX::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
    Remember(key);
}

void SettingsStoreX::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
    Remember(key);
}

void SettingsStoreX::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
    Remember(key);
}

void SettingsStoreX::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
    Remember(key);
}

float SettingsStoreX::GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
int SettingsStoreX::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
std::string SettingsStoreX::GetString(const std::string& key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}

bool SettingsStoreX::GetBool(const std::string& key, bool fallback) {
    const std::optional<engine::SettingsStore::Value> value = Store().Get(key);
    // A missing key and a value of another type both give the fallback, so a stored float 1.0 does
    // not read as true.
    if (!value || !std::holds_alternative<int>(*value)) return fallback;
    return std::get<int>(*value) != 0;
}

bool SettingsStoreX::HasKey(const std::string& key) { return Store().HasKey(key); }

void SettingsStoreX::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
    State().keys.erase(key);
}

void SettingsStoreX::DeleteAll() {
    engine::SettingsStore& store = Store();
    // Deletes in the store directly: this class's own DeleteKey would erase from the set while the
    // loop walks it.
    for (const std::string& key : State().keys) store.DeleteKey(key);
    State().keys.clear();
}

void SettingsStoreX::LoadAll() { State().keys.clear(); }

bool SettingsStoreX::Save() { return Store().Save(); }

// The name is ignored. This only raises the flag; the setters and getters here do not ask for it.
void SettingsStoreX::Init(const std::string& /*name*/) { State().init = true; }
bool SettingsStoreX::IsInitialized() { return State().init; }
void SettingsStoreX::ApplicationQuit() { State().init = false; }

}  // namespace Root
