#pragma once
#include <cstdint>
#include <string>

namespace qmsdk {

// The SDK's remote configuration values; each answers its default when the SDK has none.
class RemoteConfig {
public:
    static int64_t getLongValue(const std::string& key, int64_t defaultValue);
    static double getDoubleValue(const std::string& key, double defaultValue);
    static std::string getStringValue(const std::string& key, const std::string& defaultValue);
    static bool getBooleanValue(const std::string& key, bool defaultValue);
};

}  // namespace qmsdk
