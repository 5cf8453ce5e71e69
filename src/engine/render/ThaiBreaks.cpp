#include "engine/render/ThaiBreaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"

namespace engine {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "libthai's wide text is UTF-32 here");

struct ThaiBreaks::Dictionary {
    ThBrk* breaker = nullptr;
    ~Dictionary() { th_brk_delete(breaker); }
};

ThaiBreaks::ThaiBreaks(World&) {
    // The dictionary is the system's (libthai-data); loaded once a world, when Thai is first laid out.
    if (ThBrk* breaker = th_brk_new(nullptr)) {
        dictionary_ = std::make_unique<Dictionary>();
        dictionary_->breaker = breaker;
    } else {
        Log::Warning("No Thai word dictionary: Thai lines break between letters");
    }
}

ThaiBreaks::~ThaiBreaks() = default;

ThaiBreaks& ThaiBreaks::Of(World& world) { return world.Module<ThaiBreaks>(); }

bool ThaiBreaks::ClusterStartsAt(uint32_t previous, uint32_t c) {
    // Marks above and below the consonant: MAI HAN-AKAT, SARA I to PHINTHU, MAITAIKHU to YAMAKKAN.
    if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E)) return false;
    // Vowels written after their consonant, and the repetition and abbreviation signs.
    if (c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46 || c == 0x0E2F) return false;
    // Vowels written before their consonant (SARA E to SARA AI MAIMALAI) belong to what follows.
    if (previous >= 0x0E40 && previous <= 0x0E44) return false;
    return true;
}

std::vector<bool> ThaiBreaks::WordBreaks(std::string_view utf8) {
    std::u32string text;
    std::vector<size_t> offsets;  // each character's first byte
    bool thai = false;
    for (size_t i = 0; i < utf8.size();) {
        offsets.push_back(i);
        const uint32_t c = NextCodepoint(utf8, i);
        thai = thai || IsThai(c);
        text.push_back(static_cast<char32_t>(c));
    }
    if (!thai) return {};
    std::vector<bool> breaks(utf8.size(), false);
    // Only between two Thai letters: spaces and punctuation keep the layout's own rules.
    auto allow = [&](size_t at) {
        if (at == 0 || at >= text.size()) return;
        const uint32_t before = text[at - 1], c = text[at];
        if (IsThai(before) && IsThai(c) && ClusterStartsAt(before, c)) breaks[offsets[at]] = true;
    };
    if (!dictionary_) {
        for (size_t at = 1; at < text.size(); ++at) allow(at);
        return breaks;
    }
    std::wstring wide(text.begin(), text.end());
    std::vector<int> positions(text.size() + 1);
    const int found = th_brk_wc_find_breaks(dictionary_->breaker, wide.c_str(), positions.data(), positions.size());
    for (int k = 0; k < found; ++k)
        if (positions[k] > 0) allow(static_cast<size_t>(positions[k]));
    return breaks;
}

}  // namespace engine
