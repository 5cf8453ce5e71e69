/*
 * Reads remote values by key through the library's function table. Each getter looks the table up
 * anew and returns the caller's default when the table or the function is missing; otherwise it
 * passes the default along and returns what the library answers.
 */
#include "publishing/qmsdk/RemoteConfig.h"

#include "core/Reach.h"
#include "publishing/qmsdk/Binding.h"
#include "publishing/qmsdk/LibWrapperHelper.h"

namespace qmsdk {

int64_t RemoteConfig::getLongValue(const std::string& key, int64_t defaultValue) {
    const CRemoteConfigFuncs* table = Root::Reach<Binding>().remoteConfig();
    return table && table->getLongValue ? table->getLongValue(key.c_str(), defaultValue) : defaultValue;
}

double RemoteConfig::getDoubleValue(const std::string& key, double defaultValue) {
    const CRemoteConfigFuncs* table = Root::Reach<Binding>().remoteConfig();
    return table && table->getDoubleValue ? table->getDoubleValue(key.c_str(), defaultValue) : defaultValue;
}

std::string RemoteConfig::getStringValue(const std::string& key, const std::string& defaultValue) {
    const CRemoteConfigFuncs* table = Root::Reach<Binding>().remoteConfig();
    if (!table || !table->getStringValue) return defaultValue;
    // Copied at once, so the caller does not depend on the library's memory. A null answer gives
    // an empty text, not the default.
    return LibWrapperHelper::_intPtrToString(table->getStringValue(key.c_str(), defaultValue.c_str()));
}

bool RemoteConfig::getBooleanValue(const std::string& key, bool defaultValue) {
    const CRemoteConfigFuncs* table = Root::Reach<Binding>().remoteConfig();
    return table && table->getBooleanValue ? table->getBooleanValue(key.c_str(), defaultValue) : defaultValue;
}

}  // namespace qmsdk
