#pragma once
#include <map>
#include <set>
#include <string>

namespace Root {

// Named numbers a finishing state leaves for the next one. Plain entries go at the next
// state's end of Init, constant ones stay until Clear(true), single-read ones go when read.
class TransitionInformation {
public:
    std::map<std::string, float> information;
    std::set<std::string> constantInformation;
    std::map<std::string, float> singleTimeInformation;

    // A name once constant stays constant.
    void AddInformation(const std::string& name, float value, bool isConst = false);
    void AddConstInformation(const std::string& name, float value) { AddInformation(name, value, true); }
    // Refused, with an error, while an unread entry of that name exists; false then.
    bool AddSingleReadInformation(const std::string& name, float value);
    // A single-read entry wins over a plain one of the same name and is removed by the read.
    bool TryGetInformation(const std::string& name, float& value);
    void Clear(bool withConst);
};

}  // namespace Root
