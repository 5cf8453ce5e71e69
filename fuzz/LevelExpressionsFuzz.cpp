// The small expressions of level cells: modifiers ("r5", "*2", "/4", "+1"), chance weights
// ("50%a", "2*b", ".5c"), balance values and plain numbers.
#include "GameReports.h"
#include "content/BalanceParameter.h"
#include "content/BalanceParameterModifier.h"
#include "content/ChanceSheet.h"
#include "content/SheetReader.h"
#include "core/StringExtension.h"

using namespace Root;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameInput();
    const std::string_view text = fuzz::Text(data, size);

    BalanceParameterModifier modifier("speed", "");
    if (modifier.ParseValue(text)) (void)modifier.ApplyBalanceParameterModifier(2.5f);
    // A chance cell is split at white space into weighted group names.
    const std::string_view cell[] = {text};
    for (const std::string& token : SheetReader::BuildArrayOfStrings(SheetRow(cell), 0)) (void)ChanceSheet::ParseMacro(token);
    (void)ChanceSheet::ParseMacro(text);
    const BalanceParameter parameter("speed", std::string(text));
    (void)parameter.ValueF();
    (void)parameter.ValueB();
    float number = 0;
    (void)StringExtension::TryParseFloat(text, number);
    int whole = 0;
    (void)SheetReader::TryParseInt(text, whole);
    (void)SheetReader::IsDebugLevel(text);
    (void)SheetReader::IsPlainFileName(text);
    return 0;
}
