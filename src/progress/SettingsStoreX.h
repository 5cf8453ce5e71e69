#pragma once
#include <string>

namespace Root {

// A static front of the current world's settings store that also remembers the keys it
// wrote since LoadAll. Everything it sets, deletes or asks reaches the store itself.
class SettingsStoreX {
public:
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    // Stored as the int 1 or 0.
    static void SetBool(const std::string& key, bool value);

    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    // True when the stored int is not 0; the fallback when no int is stored under the key.
    static bool GetBool(const std::string& key, bool fallback = false);

    // Whether the store holds the key.
    static bool HasKey(const std::string& key);
    // Removes the key from the store and from what this front remembers.
    static void DeleteKey(const std::string& key);
    // Removes from the store every key this front wrote since LoadAll; other parts' keys stay.
    static void DeleteAll();
    // Forgets the keys written so far; the store keeps them.
    static void LoadAll();
    // Writes the store through; false when it could not.
    static bool Save();

    static void Init(const std::string& name);
    static bool IsInitialized();
    static void ApplicationQuit();
};

}  // namespace Root
