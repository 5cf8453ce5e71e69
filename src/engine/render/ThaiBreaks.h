#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Thai is written without spaces between words. A line may break between two words of the
// system's Thai dictionary (libthai), and never inside a letter's cluster: a consonant keeps
// its vowels and tone marks. Without the dictionary, any cluster may start a line.
class ThaiBreaks {
public:
    explicit ThaiBreaks(World& world);
    ~ThaiBreaks();
    ThaiBreaks(const ThaiBreaks&) = delete;
    ThaiBreaks& operator=(const ThaiBreaks&) = delete;
    static ThaiBreaks& Of(World& world);

    static bool IsThai(uint32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
    // Whether a line may start at c after previous without cutting a cluster apart.
    static bool ClusterStartsAt(uint32_t previous, uint32_t c);

    // For each byte of utf8, whether a line may break before it: between two Thai words,
    // or (without the dictionary) between two Thai clusters. Empty when utf8 has no Thai.
    std::vector<bool> WordBreaks(std::string_view utf8);
    bool HasDictionary() const { return dictionary_ != nullptr; }

private:
    struct Dictionary;
    std::unique_ptr<Dictionary> dictionary_;
};

}  // namespace engine
