/*
 * Turns translation keys into texts and runs the language change. A lookup trims the key and tries
 * two tables; while the text found is conditional, ResolveFlag and GetFlagValue pick one of its
 * words as the next key and the loop starts over. Replacing a table also empties the set of faults
 * already reported. A change sets the current language's name at once, then a routine loads the
 * sheets, prepares the font and raises the event, in that order, so that listeners find both in
 * place.
 */
#include "ui/ROOT_LangManager.h"

#include <utility>

#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "ui/ROOT_LanguageManager.h"

namespace Root {

namespace {

const std::string kFlagPrefix = "FLAG_";

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool IsConditional(const std::string& text) { return text.compare(0, kFlagPrefix.size(), kFlagPrefix) == 0; }

// Single spaces separate the words; two in a row make an empty word.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t space = text.find(' ', start);
        // Without a further space the rest of the text is the last word, so an empty text still
        // gives one empty word.
        words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) return words;
        start = space + 1;
    }
}

}  // namespace

std::string ROOT_LangManager::MemberName(CONSTANTS::SupportedLanguages language) {
    // Indexed by the enum's value: the order must follow the enum, and the list must hold at least
    // SupportedLanguagesCount names, or the lookup below reads past its end.
    static const char* const members[] = {"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru",
                                          "sv", "id", "ja", "ko", "th", "vi", "zhHant", "zhHans", "tr"};
    const int index = static_cast<int>(language);
    return index >= 0 && index < CONSTANTS::SupportedLanguagesCount ? members[index] : "";
}

void ROOT_LangManager::Translations(std::map<std::string, std::string> table) {
    translations = std::move(table);
    translationsSet_ = true;
    // Forgotten along with the old table, so that a fault in the new one is reported again.
    reported_.clear();
}

void ROOT_LangManager::CommonTranslations(std::map<std::string, std::string> table) {
    commonTranslations = std::move(table);
    commonTranslationsSet_ = true;
    reported_.clear();
}

bool ROOT_LangManager::AnyTable() const {
    // The flags count a table that was set but is empty; the empty() tests count one filled
    // directly through the public maps.
    return translationsSet_ || commonTranslationsSet_ || !translations.empty() || !commonTranslations.empty();
}

void ROOT_LangManager::ReportOnce(const std::string& what) const {
    if (reported_.insert(what).second) ROOT_DebugManager::PromptWarning(what, false);
}

std::string ROOT_LangManager::operator[](const std::string& key) const {
    std::string id = Trimmed(key);
    // Keys already followed through conditional texts: one met again closes a circle.
    std::vector<std::string> visited;
    // With "play" -> "FLAG_PC ? play_pc : play_tap" and FLAG_PC true, the first pass sets id to
    // "play_pc" and the second returns that key's text.
    for (;;) {
        // Also ends a chain whose flag is unknown, since that resolves to "" outside debug mode;
        // in debug mode the error text becomes the id and comes back like a key without a text.
        if (id.empty()) return {};
        const std::string* found = nullptr;
        if (auto it = translations.find(id); it != translations.end()) found = &it->second;
        else if (auto common = commonTranslations.find(id); common != commonTranslations.end()) found = &common->second;
        // With no table loaded yet a conditional text may come as the key itself.
        const bool conditionalKey = !found && !AnyTable() && IsConditional(id);
        if (found && !IsConditional(*found))
            return AddTranslationSigns(*found, Reach<Switches>().showTranslation, Reach<Switches>().translationSign);
        if (!found && !conditionalKey)
            // The configured signs let testers see which texts are translated and which are not.
            return AddTranslationSigns(id, Reach<Switches>().showMissingTranslation, Reach<Switches>().missingTranslationSign);
        for (const std::string& seen : visited) {
            if (seen != id) continue;
            std::string path;
            for (const std::string& step : visited) path += step + " -> ";
            ReportOnce("Conditional texts lead in a circle: " + path + id);
            return {};
        }
        visited.push_back(id);
        id = Trimmed(ResolveFlag(found ? *found : id));
    }
}

std::string ROOT_LangManager::Translate(const std::string& key) {
    if (const ROOT_LangManager* lang = Reach<ROOT_LangManager>()) return (*lang)[key];
    return key;
}

std::string ROOT_LangManager::ReplaceInText(const std::string& source, const std::string& marker, const std::string& newText) {
    // find() matches an empty marker at every position, so start would not advance and the loop
    // would not end.
    if (marker.empty()) return source;
    std::string out;
    size_t start = 0;
    for (size_t at = source.find(marker); at != std::string::npos; at = source.find(marker, start)) {
        out.append(source, start, at - start);
        out += newText;
        // The search goes on in source behind the marker, so a marker inside newText stays:
        // "[name]" replaced by "[name]!" is done after one pass.
        start = at + marker.size();
    }
    out.append(source, start, std::string::npos);
    return out;
}

std::string ROOT_LangManager::ReplaceInTranslation(const std::string& id, const std::string& marker, const std::string& newText) const {
    return ReplaceInText((*this)[id], marker, newText);
}

bool ROOT_LangManager::CheckForFlags(const std::string& id, std::string& value) const {
    if (!IsConditional(id)) {
        value = id;
        return false;
    }
    // One step: the chosen word is neither trimmed nor looked up, unlike in operator[].
    value = ResolveFlag(id);
    return true;
}

std::string ROOT_LangManager::ResolveFlag(const std::string& text) const {
    const std::vector<std::string> words = SplitWords(text);
    std::string errorLog;
    // The error is picked before the flag is looked at, so even a well-formed "FLAG_PC ? a : b"
    // (five words) carries ERROR_UNKNOWN_FLAG; GetFlagValue uses it when it does not know the flag
    // or the word is not there.
    if (words.size() < 2 || words[1] != "?" || words.size() < 4 || words[3] != ":") errorLog = ERROR_INVALID_FORMAT;
    else if (words.size() == 5) errorLog = ERROR_UNKNOWN_FLAG;
    else errorLog = ERROR_INVALID_LENGTH;
    return GetFlagValue(words, errorLog);
}

std::string ROOT_LangManager::GetFlagValue(const std::vector<std::string>& words, const std::string& errorLog) const {
    const std::string& flag = words.empty() ? kFlagPrefix : words[0];
    bool value = false;
    if (flag == "FLAG_TAP") value = CONSTANTS::FLAG_TAP;
    else if (flag == "FLAG_PC") value = CONSTANTS::FLAG_PC;
    else if (flag == "FLAG_MOBILE" || flag == "FLAG_PREMIUM_MOBILE") value = CONSTANTS::FLAG_MOBILE;
    else if (flag == "FLAG_F2P_MOBILE") value = false;
    else return Reach<Switches>().DebugMode() ? errorLog : std::string();
    // Only the word positions count for a known flag; a text too short to hold the chosen
    // one is a data fault, not a reason to read past its end.
    const size_t chosen = value ? 2 : 4;
    // "FLAG_PC ? a" has three words: a true flag takes word 2, "a", while a false one needs word 4
    // and is reported.
    if (chosen >= words.size()) {
        std::string text;
        for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
        ReportOnce("Conditional text too short for " + flag + ": \"" + text + "\" (" + errorLog + ")");
        return Reach<Switches>().DebugMode() ? errorLog : std::string();
    }
    return words[chosen];
}

std::string ROOT_LangManager::AddTranslationSigns(const std::string& text, bool condition, const std::string& sign) {
    return condition ? sign + text + sign : text;
}

void ROOT_LangManager::ChangeLanguage(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
    // Only the last of two changes in a row is announced.
    if (_changeLanguageRoutine.IsRunning()) StopRoutine(_changeLanguageRoutine);
    CurrentLanguage = MemberName(newLanguage);
    // Set before the routine starts, because the routine clears it at its end and may get there
    // without waiting.
    isReloadingLanguage = true;
    _changeLanguageRoutine = StartRoutine(ChangeLanguageRoutine(oldLanguage, newLanguage));
}

engine::Routine ROOT_LangManager::ChangeLanguageRoutine(CONSTANTS::SupportedLanguages oldLanguage,
                                                       CONSTANTS::SupportedLanguages newLanguage) {
    if (IAppRoot* root = Reach<IAppRoot>()) co_await root->LoadLangSheets();
    // The texts change on the announcement: their font is there first.
    if (ROOT_LanguageManager* language = Reach<ROOT_LanguageManager>()) co_await language->PrepareLanguageFont(newLanguage);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLanguageChanged(oldLanguage, newLanguage);
    // A routine stopped by a newer change does not get here; the flag stays up until the newer one
    // ends.
    isReloadingLanguage = false;
}

}  // namespace Root
