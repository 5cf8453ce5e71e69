#pragma once
#include <string>

namespace Root {

// A static front of the current world's settings store that also remembers, by kind, the
// keys it wrote in this run. Everything it sets, deletes or asks reaches the store itself.
class SettingsStoreX {
public:
    static void SetFloat(const std::string& /*key*/, float /*value*/) {}  // TODO(saves)
    static void SetInt(const std::string& /*key*/, int /*value*/) {}  // TODO(saves)
    static void SetString(const std::string& /*key*/, const std::string& /*value*/) {}  // TODO(saves)
    // Stored as the int 1 or 0.
    static void SetBool(const std::string& /*key*/, bool /*value*/) {}  // TODO(saves)

    static float GetFloat(const std::string& /*key*/, float fallback = 0.0f) { return fallback; }  // TODO(saves)
    static int GetInt(const std::string& /*key*/, int fallback = 0) { return fallback; }  // TODO(saves)
    static std::string GetString(const std::string& /*key*/, const std::string& fallback = "") { return fallback; }  // TODO(saves)
    // True when the stored int is not 0.
    static bool GetBool(const std::string& /*key*/, bool fallback = false) { return fallback; }  // TODO(saves)

    // Whether the store holds the key.
    static bool HasKey(const std::string& /*key*/) { return false; }  // TODO(saves)
    // Removes the key from the store and from what this front remembers.
    static void DeleteKey(const std::string& /*key*/) {}  // TODO(saves)
    // Removes from the store every key this front wrote since LoadAll; other parts' keys stay.
    static void DeleteAll() {}  // TODO(saves)
    // Forgets the keys written so far; the store keeps them.
    static void LoadAll() {}  // TODO(saves)
    // Writes the store through; false when it could not.
    static bool Save() { return false; }  // TODO(saves)

    static void Init(const std::string& /*name*/) {}  // TODO(saves)
    static bool IsInitialized() { return false; }  // TODO(saves)
    static void ApplicationQuit() {}  // TODO(saves)
};

}  // namespace Root
