#include "engine/render/TextLayout.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/render/RichText.h"
#include "engine/render/ThaiBreaks.h"
#include "engine/core/World.h"

namespace engine {

namespace {

using Span = RichSpan;

// Splits rich text into spans of one style (engine/render/RichText); plain text is one span.
std::vector<Span> ParseSpans(std::string_view text, const TextSettings& s) {
    if (s.richText) return ParseRichText(text, {s.size, s.style, s.color});
    std::vector<Span> spans;
    if (!text.empty()) spans.push_back({std::string(text), s.style, s.size, s.color});
    return spans;
}

struct Piece {  // part of one word in one span and one face
    const Span* span;
    std::string text;
    FontKey font;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
};

// Chinese and Japanese are written without spaces: a line may break between any two of their
// characters, though not before closing punctuation or small kana, nor after an opening mark.
bool BreaksAround(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}
bool NoBreakBefore(uint32_t c) {
    static constexpr std::u32string_view kClosing =
        U"\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u30FC\u3005\u300D\u300F\uFF09\u3009\u300B\u3011"
        U"\u3015\uFF5D\uFF3D\u201D\u2019\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1"
        U"\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";
    return kClosing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}
bool NoBreakAfter(uint32_t c) {
    static constexpr std::u32string_view kOpening = U"\u300C\u300E\uFF08\u3008\u300A\u3010\u3014\uFF5B\uFF3B\u201C\u2018";
    return kOpening.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool BreaksBetween(uint32_t previous, uint32_t c) {
    if (previous == 0x200B) return true;  // a zero-width space marks a break in text without spaces
    return (BreaksAround(previous) || BreaksAround(c)) && !NoBreakBefore(c) && !NoBreakAfter(previous);
}

// A Thai word wider than the line (a name, a word the dictionary lacks) is cut between its
// clusters where the width runs out, so it stays inside its box.
template <class Measure>
void CutOverlongThaiWords(std::string_view text, std::vector<bool>& breaks, float width, const Measure& measure) {
    size_t start = 0;
    while (start < text.size()) {
        // A word: up to the next break, space or line end.
        size_t end = start;
        uint32_t previous = 0;
        std::vector<size_t> clusters;  // where a cluster of the word starts, after the first
        for (size_t i = start, next = start; i < text.size(); i = next) {
            const uint32_t c = NextCodepoint(text, next);
            if (i > start && (breaks[i] || previous == 0x200B || c == ' ' || c == '\t' || c == '\n')) break;
            if (i > start && ThaiBreaks::IsThai(previous) && ThaiBreaks::IsThai(c) && ThaiBreaks::ClusterStartsAt(previous, c))
                clusters.push_back(i);
            previous = c;
            end = next;
        }
        if (!clusters.empty() && measure(text.substr(start, end - start)) > width + 0.01f) {
            size_t lineStart = start;
            clusters.push_back(end);
            for (size_t k = 1; k < clusters.size(); ++k) {
                const size_t fitsTo = clusters[k - 1];
                if (fitsTo > lineStart && measure(text.substr(lineStart, clusters[k] - lineStart)) > width + 0.01f) {
                    breaks[fitsTo] = true;
                    lineStart = fitsTo;
                }
            }
        }
        start = end;
        while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n')) ++start;
    }
}

}  // namespace

std::string StripRichText(std::string_view text) {
    TextSettings s;
    std::string out;
    for (auto& span : ParseSpans(text, s)) out += span.text;
    return out;
}

TextLayout LayOutText(std::string_view text, const TextSettings& s, float width) {
    auto& fonts = FontLibrary::Of(World::Current());
    TextLayout out;
    std::vector<Span> spans = ParseSpans(text, s);
    // One script for the whole text: its runs are shaped alike.
    const uint32_t script = FontLibrary::GuessScript(text);
    const bool wrap = s.wrap && width > 0;

    // Words: runs of non-spaces with the spaces after them; '\n' ends a line.
    std::vector<Line> lines(1);
    std::vector<Piece> word;
    float wordWidth = 0, wordTrim = 0;  // trim: width without trailing spaces
    // A span's own face first, then the fallbacks for what it lacks.
    std::vector<FontKey> faces;
    const Span* facesOf = nullptr;
    auto facesFor = [&](const Span& sp) -> const std::vector<FontKey>& {
        if (facesOf == &sp) return faces;
        facesOf = &sp;
        faces = {fonts.Key(s.font, sp.size, sp.style, 0, script)};
        for (const FontKey& key : fonts.FallbackKeys(sp.size, sp.style)) faces.push_back(key);
        return faces;
    };
    auto placeWord = [&] {
        if (word.empty()) return;
        Line& line = lines.back();
        if (wrap && !line.pieces.empty() && line.width + wordTrim > width + 0.01f) lines.emplace_back();
        Line& target = lines.back();
        for (auto& p : word) target.pieces.push_back(std::move(p));
        target.width += wordWidth;
        word.clear();
        wordWidth = wordTrim = 0;
    };
    bool inSpaces = false;
    for (const Span& sp : spans) {
        std::string piece;
        auto endPiece = [&] {
            if (piece.empty()) return;
            const std::vector<FontKey>& keys = facesFor(sp);
            const auto stretches = fonts.SplitByFace(keys, piece);
            for (size_t k = 0; k < stretches.size(); ++k) {
                const size_t from = stretches[k].first;
                const size_t to = k + 1 < stretches.size() ? stretches[k + 1].first : piece.size();
                std::string part = piece.substr(from, to - from);
                FontKey key = keys[stretches[k].second];
                // A fallback shapes in the script of what it draws.
                if (stretches[k].second > 0) key.script = FontLibrary::GuessScript(part);
                const float w = fonts.Measure(key, part).x;
                if (!inSpaces) wordTrim = wordWidth + w;
                wordWidth += w;
                word.push_back({&sp, std::move(part), key});
            }
            piece.clear();
        };
        // Thai words have no spaces between them: where its lines may break.
        std::vector<bool> thaiBreaks;
        if (script == FontLibrary::ScriptTag("Thai") || FontLibrary::GuessScript(sp.text) == FontLibrary::ScriptTag("Thai")) {
            thaiBreaks = ThaiBreaks::Of(World::Current()).WordBreaks(sp.text);
            if (wrap && !thaiBreaks.empty()) {
                const std::vector<FontKey>& keys = facesFor(sp);
                CutOverlongThaiWords(sp.text, thaiBreaks, width, [&](std::string_view part) {
                    float w = 0;
                    const auto stretches = fonts.SplitByFace(keys, part);
                    for (size_t k = 0; k < stretches.size(); ++k) {
                        const size_t from = stretches[k].first;
                        const size_t to = k + 1 < stretches.size() ? stretches[k + 1].first : part.size();
                        const std::string_view stretch = part.substr(from, to - from);
                        FontKey key = keys[stretches[k].second];
                        if (stretches[k].second > 0) key.script = FontLibrary::GuessScript(stretch);
                        w += fonts.Measure(key, stretch).x;
                    }
                    return w;
                });
            }
        }
        uint32_t previous = 0;  // within this span, 0 at its start
        for (size_t i = 0, next = 0; i < sp.text.size(); i = next) {
            const uint32_t ch = NextCodepoint(sp.text, next);
            if (ch == '\n') {
                endPiece();
                placeWord();
                inSpaces = false;
                lines.emplace_back();
                previous = 0;
                continue;
            }
            bool space = ch == ' ' || ch == '\t';
            if (!space && inSpaces) {  // a new word starts
                endPiece();
                placeWord();
                inSpaces = false;
            } else if (!space && previous != 0 && (BreaksBetween(previous, ch) || (!thaiBreaks.empty() && thaiBreaks[i]))) {
                endPiece();  // a break between two characters of a text without spaces
                placeWord();
            }
            if (space && !inSpaces) {
                endPiece();
                inSpaces = true;
            }
            piece.append(sp.text, i, next - i);
            previous = ch;
        }
        endPiece();
    }
    placeWord();

    const FontKey baseKey = fonts.Key(s.font, s.size, s.style, 0, script);
    float y = 0;
    for (Line& line : lines) {
        // Merge neighbouring pieces of one span into runs and measure them whole.
        std::vector<TextRun> runs;
        std::vector<std::string> texts;  // each run's characters until the run is final
        float ascent = 0, skip = 0;
        for (auto& p : line.pieces) {
            if (!runs.empty() && runs.back().color == p.span->color && runs.back().font == p.font) {
                texts.back() += p.text;
                continue;
            }
            TextRun r;
            r.font = p.font;
            r.color = p.span->color;
            runs.push_back(std::move(r));
            texts.push_back(p.text);
        }
        // Trailing spaces do not count for alignment.
        if (!runs.empty()) {
            auto& last = texts.back();
            while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.pop_back();
            if (last.empty()) {
                runs.pop_back();
                texts.pop_back();
            }
        }
        float x = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            TextRun& r = runs[i];
            Vec2 m = fonts.Measure(r.font, texts[i]);
            fonts.CountMissingGlyphs(r.font, texts[i]);
            r.text = std::make_shared<const std::string>(std::move(texts[i]));
            r.size = m;
            r.position.x = x;
            x += m.x;
            ascent = std::max(ascent, fonts.Ascent(r.font));
            skip = std::max(skip, fonts.LineSkip(r.font));
        }
        if (runs.empty()) {
            ascent = fonts.Ascent(baseKey);
            skip = fonts.LineSkip(baseKey);
        }
        const float lineWidth = x;
        float shift = 0;
        int column = static_cast<int>(s.alignment) % 3;
        if (width > 0) shift = (width - lineWidth) * 0.5f * static_cast<float>(column);
        for (auto& r : runs) {
            r.position.x += shift;
            r.position.y = y + (ascent - fonts.Ascent(r.font));
            out.runs.push_back(std::move(r));
        }
        out.size.x = std::max(out.size.x, lineWidth);
        const bool lastLine = &line == &lines.back();
        y += lastLine ? skip : skip * s.lineSpacing;
        ++out.lines;
    }
    out.size.y = y;
    return out;
}

}  // namespace engine
