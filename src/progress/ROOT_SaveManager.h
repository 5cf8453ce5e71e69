#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/Component.h"
#include "progress/BaseConverter.h"

namespace Root {

class ROOT_Slot;

// Brings every slot read back to the current save version by running, in version order, the
// converters from the slot's own version on. Init installs it as the profile's converter.
class ROOT_SaveManager : public engine::Component {
public:
    enum class Outcome {
        Converted,       // the converters ran; the slot carries the current version
        Newer,           // written by a newer build: read as it is, its version kept
        UnknownVersion,  // not a version text: read as it is, its version kept
        Failed,          // a converter threw: the slot is back as it was read
    };
    struct Result {
        Outcome outcome = Outcome::Converted;
        std::string problem;  // what was reported; empty when converted
    };

    static inline const std::string DefaultVersion = CONSTANTS::defaultSaveVersion;

    // Runs once: CreateConverters, PrepareConverters, then every slot the profile reads back
    // converts through this manager (one whose converter fails is read as it was, and its
    // read reports it).
    void Init();
    bool IsInitialized() const { return initialized_; }
    // The game's own converters.
    void CreateConverters();
    // Adds one before PrepareConverters (tests and later formats).
    void AddConverter(std::unique_ptr<BaseConverter> converter);
    // Sorts by version; a converter whose version is not a version text, or repeats one,
    // is dropped after a report.
    void PrepareConverters();
    const std::vector<std::unique_ptr<BaseConverter>>& Converters() const { return converters_; }
    const std::vector<std::string>& SaveVersions() const { return saveVersions_; }
    // The last converter's version; DefaultVersion without converters.
    std::string CurrentVersion() const;

    // Runs the converters from the slot's version on (its own version's again, so converters
    // must leave a converted slot as it is), then stamps the current version. Every outcome
    // but Converted is reported. Never throws.
    Result ConvertToCurrentVersion(ROOT_Slot& slot);
    // Stamps the current version, except on a slot of a newer or unreadable version.
    void SetCurrentVersion(ROOT_Slot& slot) const;

private:
    std::vector<std::unique_ptr<BaseConverter>> converters_;
    std::vector<std::string> saveVersions_;
    bool initialized_ = false;
};

}  // namespace Root
