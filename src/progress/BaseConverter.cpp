/*
 * Parses dotted version texts into numbers and orders them part by part, falling back to plain
 * text order when neither text parses.
 */
#include "progress/BaseConverter.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Root {

std::optional<std::vector<int>> BaseConverter::ParseVersion(const std::string& text) {
    std::vector<int> parts;
    size_t start = 0;
    // Each pass takes the text up to the next dot. An empty text, "1." and ".1" all produce an
    // empty part and so give nullopt.
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = std::string_view(text).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Nine digits always fit an int.
        if (part.empty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            return std::nullopt;
        int value = 0;
        for (char c : part) value = value * 10 + (c - '0');
        parts.push_back(value);
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

int BaseConverter::CompareByVersion(const std::string& a, const std::string& b) {
    const auto pa = ParseVersion(a), pb = ParseVersion(b);
    if (!pa || !pb) {
        if (pa) return 1;
        if (pb) return -1;
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    // Runs to the longer length: "1.2" against "1.2.1" compares 0 with 1 in the third place and
    // gives -1, while "1" equals "1.0".
    for (size_t i = 0; i < std::max(pa->size(), pb->size()); ++i) {
        const int x = i < pa->size() ? (*pa)[i] : 0;
        const int y = i < pb->size() ? (*pb)[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace Root
