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

    // The save manager of the loaded scenes, kept until it is destroyed; null when none.
    static ROOT_SaveManager* Current() { return nullptr; }  // TODO(saves)

    static inline const std::string DefaultVersion = CONSTANTS::defaultSaveVersion;

    // CreateConverters, PrepareConverters, then the profile's slots convert through this manager.
    void Init() {}  // TODO(saves)
    bool IsInitialized() const { return false; }  // TODO(saves)
    // The game's own converters.
    void CreateConverters() {}  // TODO(saves)
    // Adds one before PrepareConverters (tests and later formats).
    void AddConverter(std::unique_ptr<BaseConverter> /*converter*/) {}  // TODO(saves)
    // Sorts by version; a version given twice keeps its first converter, after a report.
    void PrepareConverters() {}  // TODO(saves)
    const std::vector<std::unique_ptr<BaseConverter>>& Converters() const { return converters_; }
    const std::vector<std::string>& SaveVersions() const { return saveVersions_; }
    // The last converter's version; DefaultVersion without converters.
    std::string CurrentVersion() const { return DefaultVersion; }  // TODO(saves)

    // Convert, then the current version on a converted slot. Never throws.
    Result ConvertToCurrentVersion(ROOT_Slot& /*slot*/) { return {}; }  // TODO(saves)
    void SetCurrentVersion(ROOT_Slot& /*slot*/) const {}  // TODO(saves)

    void OnDestroy() override {}  // TODO(saves)

private:
    std::vector<std::unique_ptr<BaseConverter>> converters_;
    std::vector<std::string> saveVersions_;
    bool initialized_ = false;
};

}  // namespace Root
