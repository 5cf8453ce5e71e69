#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ILanguageSwitch.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Root {

// The translation lookup: the project's and the shared texts by key, conditional texts that
// depend on the platform ("FLAG_" texts), markers callers substitute, and the language change
// that reloads both tables through the app root's language-sheet loading.
class ROOT_LangManager : public engine::Component, public ILanguageSwitch {
public:
    // Placeholders translated texts may hold; callers substitute them.
    static inline const std::string MARKER_PROFILE = "[name]";
    static inline const std::string MARKER_ITEM = "[item]";
    static inline const std::string MARKER_QUANTITY = "[quantity]";
    static inline const std::string MARKER_CHARACTER = "[character]";
    static inline const std::string MARKER_BONUS = "[bonus]";
    static inline const std::string MARKER_LEVEL_ORDER = "[level_order]";
    static inline const std::string MARKER_LOCATION_NUMBER = "[location_number]";
    static inline const std::string MARKER_LOCATION_NAME = "[location_name]";

    // What the platform flags of a conditional text answer when the flag is unknown or the
    // text does not follow "FLAG_X ? a : b".
    static inline const std::string ERROR_INVALID_FORMAT = "ERROR: INVALID FLAG PARSING FORMAT";
    static inline const std::string ERROR_UNKNOWN_FLAG = "ERROR: UNKNOWN FLAG";
    static inline const std::string ERROR_INVALID_LENGTH = "ERROR: INVALID LENGTH WHILE PARSING FLAG";

    // The project's table (key -> text) and the shared one. A table counts as loaded once it
    // was set through Translations/CommonTranslations or holds a text.
    std::map<std::string, std::string> translations;
    std::map<std::string, std::string> commonTranslations;
    // From the moment a language switch is asked until LanguageChanged was raised.
    bool isReloadingLanguage = false;
    // The current language's member name ("en", "zhHans"); set by ChangeLanguage.
    std::string CurrentLanguage;

    // The member name of a language ("zhHans"), as keys and CurrentLanguage spell it; the
    // sheets and the store use FUNCTIONS::GetLanguageName ("zh-Hans").
    static std::string MemberName(CONSTANTS::SupportedLanguages language);

    // Replace the tables at once.
    void Translations(std::map<std::string, std::string> table);
    void CommonTranslations(std::map<std::string, std::string> table);

    // The text of a key: trimmed, the project's table, then the shared one; a conditional
    // text is followed to the key it chooses; "" for an empty key; a missing key comes back
    // as itself. Found texts are wrapped in TRANSLATION_SIGN() when IF_SHOW_TRANSLATION() is on,
    // missing keys in MISSING_TRANSLATION_SIGN() when IF_SHOW_MISSING_TRANSLATION() is on.
    // Conditional texts that lead back to one already visited are reported and give "".
    std::string operator[](const std::string& id) const;
    std::string Item(const std::string& id) const { return (*this)[id]; }
    // The lookup of the loaded scenes' translations; the key itself when there are none.
    static std::string Translate(const std::string& key);

    // source with every occurrence of marker replaced (exact, case-sensitive); unchanged for
    // an empty marker.
    static std::string ReplaceInText(const std::string& source, const std::string& marker, const std::string& newText);
    std::string ReplaceInTranslation(const std::string& id, const std::string& marker, const std::string& newText) const;

    // False with value = id when id is no conditional text; else true with value = the key
    // the conditional text chooses.
    bool CheckForFlags(const std::string& id, std::string& value) const;
    // The chosen word of a conditional text split at single spaces. A recognised flag whose
    // text is too short for the word it needs is reported and answers errorLog in debug
    // mode, "" otherwise, as an unknown flag does.
    virtual std::string GetFlagValue(const std::vector<std::string>& words, const std::string& errorLog) const;
    static std::string AddTranslationSigns(const std::string& text, bool condition, const std::string& sign);

    // Stops a change still running, then reloads both tables in the new language through the
    // app root's language-sheet loading, has the language manager apply the language's font and
    // raises LanguageChanged(old, new); only the last of two changes in a row is announced.
    void ChangeLanguage(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) override;
    void BeginLanguageReload() override { isReloadingLanguage = true; }
    bool IsChangingLanguage() const { return _changeLanguageRoutine.IsRunning(); }

private:
    engine::Routine ChangeLanguageRoutine(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage);
    // The chosen key of a conditional text, reporting malformed ones.
    std::string ResolveFlag(const std::string& text) const;
    bool AnyTable() const;
    void ReportOnce(const std::string& what) const;

    engine::RoutineHandle _changeLanguageRoutine;
    bool translationsSet_ = false;
    bool commonTranslationsSet_ = false;
    // Malformed texts are reported once each, not on every lookup of a frame.
    mutable std::set<std::string> reported_;
};

}  // namespace Root
