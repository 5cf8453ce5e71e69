#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Root {

class ROOT_Slot;

// One step of the save format: brings a slot written before Version() up to it. The save
// manager runs the step of a slot's own version again on every read, so Convert must leave
// an already converted slot as it is.
class BaseConverter {
public:
    virtual ~BaseConverter() = default;
    virtual std::string Version() const = 0;
    // May throw; the save manager then puts the slot back as it was read.
    virtual void Convert(ROOT_Slot& slot) = 0;

    // A version text as numbers, part by part ("0.10" is 0, 10); nullopt for a text that is
    // not dot-separated decimal numbers.
    static std::optional<std::vector<int>> ParseVersion(const std::string& /*text*/) { return {}; }  // TODO(saves)
    // Negative, zero or positive as a comes before, equals or follows b, comparing the parts as
    // numbers ("0.2" before "0.10"; missing parts count as 0). A text that is not a version
    // comes before every version; two such texts compare as texts.
    static int CompareByVersion(const std::string& /*a*/, const std::string& /*b*/) { return 0; }  // TODO(saves)
};

}  // namespace Root
