/*
 * Keeps an ordered list of save converters and runs a slot through it to reach the newest format.
 * Converters are added first, then filtered and sorted, and only then is the callback installed
 * through which slots arrive. Preparing also rebuilds the version list from which the current
 * version is taken, so it must follow any addition. Slots of a newer or unreadable version are
 * turned away before a converter touches them.
 */
#include "progress/ROOT_SaveManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Weak.h"
#include "progress/ConvertV1.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_Slot.h"
#include "progress/SlotJsonConverter.h"

namespace Root {

void ROOT_SaveManager::Init() {
    if (initialized_) return;
    CreateConverters();
    PrepareConverters();
    // The profile's read catches the throw: it keeps the stored text and reports the slot.
    engine::Weak<ROOT_SaveManager> self(this);
    // The callback sits in a shared service and can outlast this component, so it holds a weak
    // reference and does nothing once the manager is gone. Capturing a plain this could leave it
    // dangling.
    ROOT_ProgressServices::Get().convertToCurrentVersion = [self](ROOT_Slot& slot) {
        ROOT_SaveManager* manager = self.Get();
        if (!manager) return;
        Result result = manager->ConvertToCurrentVersion(slot);
        // Only a failure becomes an exception; Newer and UnknownVersion return normally, and the
        // slot is used as it stands.
        if (result.outcome == Outcome::Failed) throw std::runtime_error(result.problem);
    };
    initialized_ = true;
}

void ROOT_SaveManager::CreateConverters() { AddConverter(std::make_unique<ConvertV1>()); }

void ROOT_SaveManager::AddConverter(std::unique_ptr<BaseConverter> converter) {
    // Null is ignored, so the later steps can dereference each entry without a test.
    if (converter) converters_.push_back(std::move(converter));
}

void ROOT_SaveManager::PrepareConverters() {
    // Comes before the sort so that the comparisons below meet only versions that parse.
    std::erase_if(converters_, [](const std::unique_ptr<BaseConverter>& c) {
        if (BaseConverter::ParseVersion(c->Version())) return false;
        ROOT_DebugManager::PromptError("A save converter has no usable version (\"" + c->Version() + "\"); it is left out.");
        return true;
    });
    // Stable, so converters of equal version keep the order they were added in, and the one
    // dropped below is the later one.
    std::stable_sort(converters_.begin(), converters_.end(), [](const auto& a, const auto& b) {
        return BaseConverter::CompareByVersion(a->Version(), b->Version()) < 0;
    });
    // Two steps to one version would each undo what the other expects.
    for (size_t i = 1; i < converters_.size();) {
        if (BaseConverter::CompareByVersion(converters_[i - 1]->Version(), converters_[i]->Version()) == 0) {
            ROOT_DebugManager::PromptError("Two save converters lead to version " + converters_[i]->Version() +
                                           "; the second is left out.");
            // The index stays put because the next converter moves into this place. With versions
            // 1, 1, 2 the erase at 1 brings 2 there, and it is then compared with the same first
            // 1.
            converters_.erase(converters_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Built anew from the sorted list, so its last entry is the highest version and preparing
    // twice leaves no repeats.
    saveVersions_.clear();
    for (const auto& c : converters_) saveVersions_.push_back(c->Version());
}

std::string ROOT_SaveManager::CurrentVersion() const { return saveVersions_.empty() ? DefaultVersion : saveVersions_.back(); }

ROOT_SaveManager::Result ROOT_SaveManager::ConvertToCurrentVersion(ROOT_Slot& slot) {
    const std::string read = slot.saveVersion;
    const std::string current = CurrentVersion();
    if (!BaseConverter::ParseVersion(read)) {
        Result result{Outcome::UnknownVersion, "There is no converter for this version: \"" + read +
                                                   "\"; the slot is read as it is and keeps that version."};
        ROOT_DebugManager::PromptWarning(result.problem);
        return result;
    }
    // Stamping an older version would make this build's converters run over a format they
    // do not know the next time it is read.
    if (BaseConverter::CompareByVersion(read, current) > 0) {
        Result result{Outcome::Newer, "Slot of save version " + read + " is newer than this game's " + current +
                                          "; it is read as it is and keeps its version."};
        ROOT_DebugManager::PromptWarning(result.problem);
        return result;
    }
    // Taken as text before the first converter runs, since converters change the slot in place.
    const std::string asRead = SlotJsonConverter::Serialize(slot);
    std::string step;
    std::string failure;
    bool failed = false;
    try {
        for (const auto& converter : converters_) {
            // Compares with the version as read, not slot.saveVersion, which moves on in this
            // loop. For a slot read at 2 and converters 1, 2 and 3, the first is skipped and the
            // other two run.
            if (BaseConverter::CompareByVersion(converter->Version(), read) < 0) continue;
            // Kept outside the try block so that the failure report can name the version being
            // converted to.
            step = converter->Version();
            slot.saveVersion = step;
            converter->Convert(slot);
        }
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown error";
    }
    if (failed) {
        // Half a conversion is worse than none: the slot goes back to what was read.
        if (auto restored = SlotJsonConverter::Deserialize(asRead)) slot = *restored;
        else slot.saveVersion = read;
        Result result{Outcome::Failed, "Converting a slot of save version " + read + " to " + step + " failed (" + failure +
                                           "); the slot is kept as it was read."};
        ROOT_DebugManager::PromptError(result.problem);
        return result;
    }
    SetCurrentVersion(slot);
    // A default Result already means Converted with no problem text.
    return {};
}

// Checks the version itself because it can be called on its own: a slot at 3 stays at 3 when the
// current version is 2.
void ROOT_SaveManager::SetCurrentVersion(ROOT_Slot& slot) const {
    if (!BaseConverter::ParseVersion(slot.saveVersion) || BaseConverter::CompareByVersion(slot.saveVersion, CurrentVersion()) > 0)
        return;
    slot.saveVersion = CurrentVersion();
}

}  // namespace Root
