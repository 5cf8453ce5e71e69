// Dates from outside: saved progress ("2024-02-29T13:45:07") and the time service's answer.
#include <cstdio>
#include <cstdlib>

#include "GameReports.h"
#include "core/ROOT_TimeManager.h"
#include "progress/SaveDateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameInput();
    const std::string_view text = fuzz::Text(data, size);
    if (const std::optional<Root::SaveDateTime> saved = Root::ParseSaveDateTime(text)) {
        // A date read from a save is written back the same, or the next save shifts it.
        const std::string written = Root::FormatSaveDateTime(*saved);
        const std::optional<Root::SaveDateTime> reread = Root::ParseSaveDateTime(written);
        if (!reread || *reread != *saved) {
            std::fprintf(stderr, "DateTexts: '%s' is written as '%s', which reads differently\n", std::string(text).c_str(),
                         written.c_str());
            std::abort();
        }
    }
    (void)Root::ROOT_TimeManager::ParseDateTime(text);
    return 0;
}
