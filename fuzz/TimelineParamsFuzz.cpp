// Timeline parameter texts: "Walk(speed=2, dir = left)" and the obsolete "Walk@speed:2".
#include "GameReports.h"
#include "core/FUNCTIONS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameInput();
    const std::string text(fuzz::Text(data, size));
    (void)Root::FUNCTIONS::GetTimelineParams(text, Root::CONSTANTS::SKELETON_ID);
    return 0;
}
