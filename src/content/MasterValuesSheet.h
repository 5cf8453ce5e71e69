#pragma once
#include "content/DictionarySheet.h"

namespace Root {

// Master values: id to number text, where "," is the decimal point.
class MasterValuesSheet : public DictionarySheet {
public:
    using DictionarySheet::DictionarySheet;

    // The value read as a float; defaultValue and false when missing or no number
    // (a text holding both "," and "." is no number).
    bool TryGetValue(std::string_view parameterName, float& value, float defaultValue) const;
};

}  // namespace Root
