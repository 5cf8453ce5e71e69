/*
 * Stores named numbers in two maps, one of them emptied by reading, with a set of names that marks
 * which plain entries survive a partial Clear.
 */
#include "core/TransitionInformation.h"

#include "engine/core/Log.h"

namespace Root {

void TransitionInformation::AddInformation(const std::string& name, float value, bool isConst) {
    // Overwrites the value even of a constant name; constancy protects from Clear(false), not from
    // change.
    information[name] = value;
    if (isConst) constantInformation.insert(name);
}

bool TransitionInformation::AddSingleReadInformation(const std::string& name, float value) {
    if (singleTimeInformation.count(name)) {
        engine::Log::Error("Single-read transition information \"" + name + "\" is already set and unread");
        return false;
    }
    singleTimeInformation[name] = value;
    return true;
}

bool TransitionInformation::TryGetInformation(const std::string& name, float& value) {
    if (auto single = singleTimeInformation.find(name); single != singleTimeInformation.end()) {
        value = single->second;
        // Once this is erased, the next read of the name falls through to a plain entry, if there
        // is one.
        singleTimeInformation.erase(single);
        return true;
    }
    if (auto plain = information.find(name); plain != information.end()) {
        value = plain->second;
        return true;
    }
    return false;
}

void TransitionInformation::Clear(bool withConst) {
    // Unread single-read entries go in both modes.
    singleTimeInformation.clear();
    if (withConst) {
        information.clear();
        constantInformation.clear();
        return;
    }
    std::erase_if(information, [&](const auto& entry) { return !constantInformation.count(entry.first); });
}

}  // namespace Root
