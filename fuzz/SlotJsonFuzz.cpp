// The stored slot text: what the profile reads back from the settings store.
#include <cstdio>
#include <cstdlib>

#include "GameReports.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_Slot.h"
#include "progress/SlotJsonConverter.h"

using namespace Root;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "SlotJson: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        // Mechanic records are made by the registry's class names.
        fuzz::GameWorld();
        Mechanics::MechanicsConnector::Init();
        return true;
    }();
    (void)ready;
    fuzz::StartGameInput();

    SaveReadReport report;
    std::shared_ptr<ROOT_Slot> slot = SlotJsonConverter::Deserialize(fuzz::Text(data, size), report);
    if (!slot) return 0;
    slot->UpdateData();
    // Whatever was read must survive a save: the written text reads back cleanly and is
    // written again unchanged.
    const std::string written = SlotJsonConverter::Serialize(*slot);
    SaveReadReport again;
    std::shared_ptr<ROOT_Slot> reread = SlotJsonConverter::Deserialize(written, again);
    if (!reread) Fail("a written slot does not read back", written);
    if (!again.Clean()) Fail("a written slot reads back with problems", again.problems.front() + "\n" + written);
    const std::string rewritten = SlotJsonConverter::Serialize(*reread);
    if (rewritten != written) Fail("a slot read back is written differently", written + "\n" + rewritten);
    return 0;
}
