/*
 * Writes event lines to the debug log by handing them to ROOT_DebugManager::SaveLogFile, with one
 * function for each of three log types and the arguments passed through unchanged.
 */
#include "core/ROOT_EventManager.h"

#include "core/ROOT_DebugManager.h"

namespace Root {

// Files its line under the Gameplay type, although the name says Level.
void ROOT_EventManager::LogLevelEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values) {
    ROOT_DebugManager::SaveLogFile(ROOT_DebugManager::LogType::Gameplay, msg, paramsNames, values);
}

void ROOT_EventManager::LogRootEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values) {
    ROOT_DebugManager::SaveLogFile(ROOT_DebugManager::LogType::Root, msg, paramsNames, values);
}

void ROOT_EventManager::LogDefaultEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values) {
    ROOT_DebugManager::SaveLogFile(ROOT_DebugManager::LogType::Default, msg, paramsNames, values);
}

}  // namespace Root
