/*
 * Carries a duel level from its sheets to its result. LoadLevelSheets builds the settings and the
 * grid and checks the characters and spells they name. PrepareGameplay goes on only if that
 * succeeded: it clears the last duel, sets up the board, creates both duellists and hands them to
 * the HUD panels and the gameplay core. The duellists are owned here, and the others get raw
 * pointers. When the event manager reports the finish, the result is kept, a win's coins become
 * the score and the launcher moves on.
 */
#include "mechanics/match3/M3_LevelManager.h"

#include <cctype>
#include <cstdlib>

#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/CONSTANTS.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_CONSTANTS.h"
#include "mechanics/match3/M3_CharacterStatsUI.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_ConfigSpreadSheet.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_HUD.h"
#include "mechanics/match3/M3_IngameMenu.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_Spell.h"
#include "mechanics/match3/M3_SpellsManager.h"
#include "mechanics/match3/M3_TurnCountDownManager.h"
#include "mechanics/match3/M3_UIManager.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_UIManager.h"

namespace Match3 {

namespace {

constexpr float FADE_IN_DURATION = 0.5f;

// Null when there is no config manager; callers then use a built-in default, such as
// "LevelSettings" or 50, or skip their step.
const M3_MainConfig* MainConfig() {
    const M3_ConfigManager* manager = Root::Reach<M3_ConfigManager>();
    return manager ? manager->MainConfig() : nullptr;
}

// The settings a duel cannot do without; CheckDuelSheets reports every one that is missing, not
// just the first.
const std::string kDuelKeys[] = {M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY, M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_LEVEL_KEY,
                                 M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY,
                                 M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_LEVEL_KEY, M3_CONSTANTS::LEVEL_DIFFICULTY_KEY};

}  // namespace

M3_ConfigSpreadSheet* M3_LevelManager::ConfigSpreadSheet() { return M3_ConfigSpreadSheet::FromModel(); }

void M3_LevelManager::Start() {
    BaseLevelManager::Start();
    if (M3_EventManager* bus = Root::Reach<M3_EventManager>())
        bus->Match3LevelFinish.Add(this, [this](bool success) { OnLevelFinish(success); });
}

// The strings are taken by value because the coroutine goes on after the caller's expression has
// ended, and they must last through the wait.
engine::Routine M3_LevelManager::LoadLevelSheets(std::string levelId, std::string gameplayDocumentId, std::string levelName,
                                                 bool asStoryLevel) {
    const M3_MainConfig* config = MainConfig();
    const std::string settingsSheet = config ? config->LevelSettingsWorksheet : "LevelSettings";
    // The order counts: index 0 is read below as the settings, index 1 as the grid.
    Root::SheetRequestPoll::Requests requests = {
        Root::SheetReader::GetSheet(gameplayDocumentId, settingsSheet),
        Root::SheetReader::GetSheet(gameplayDocumentId, levelName),
    };
    Root::SheetRequestPoll poll;
    // The captured locals live in the coroutine frame, so the references hold while it is
    // suspended.
    co_await engine::WaitUntil([&poll, &requests] { return poll.Check(requests); });
    // The grid takes its size from the settings, so they are built first.
    settings_ = std::make_unique<Root::ROOT_LevelSettings>(requests[0]->Data(), levelName, settingsSheet + levelId);
    // The grid keeps a raw pointer to the settings, so the two are replaced together.
    grid_ = std::make_unique<M3_LevelDataSheet>(requests[1]->Data(), "M3 Level Gameplay " + levelId, settings_.get());
    // The base receives a raw pointer; grid_ remains the owner.
    SetBoardLevelDataSheet(grid_.get());
    // The constructors above read the requests' data, so disposal has to wait until both sheets
    // are built.
    for (auto& r : requests) r->Dispose();
    duelValid_ = CheckDuelSheets();
    // The strings are moved away here, so any other use of them has to come earlier.
    co_await BaseLevelManager::LoadLevelSheets(std::move(levelId), std::move(gameplayDocumentId), std::move(levelName),
                                               asStoryLevel);
}

// A missing key, an empty value and settings not yet loaded all give an empty string. Where the
// difference matters, as in CheckDuelSheets, the key itself has to be looked up.
std::string M3_LevelManager::Setting(const std::string& key) const {
    if (!settings_) return {};
    const auto& values = settings_->Values();
    auto it = values.find(std::string_view(key));
    return it == values.end() ? std::string() : std::string(it->second);
}

// Rows are found by name and level joined with an underscore: name "Mage" and level "3" look for
// "Mage_3". Null when the document, its characters sheet or the row is missing.
const M3_CharactersSheetData* M3_LevelManager::CharacterRow(const std::string& nameKey, const std::string& levelKey) const {
    const M3_ConfigSpreadSheet* document = ConfigSpreadSheet();
    const M3_CharactersSheet* characters = document ? document->CharactersSheet() : nullptr;
    return characters ? characters->Find(Setting(nameKey) + "_" + Setting(levelKey)) : nullptr;
}

// Stops early only when a setting is missing, since no row id can be formed without it. Faults in
// rows and spells are gathered instead, so one load reports them for both sides.
bool M3_LevelManager::CheckDuelSheets() const {
    bool valid = true;
    const std::string settingsName = settings_ ? settings_->sheetName : "LevelSettings";
    for (const std::string& key : kDuelKeys)
        if (!settings_ || !settings_->Values().contains(std::string_view(key))) {
            Root::ROOT_DebugManager::LogSheetError(settingsName, "Missing level setting", key);
            valid = false;
        }
    if (!valid) return false;
    const M3_ConfigSpreadSheet* document = ConfigSpreadSheet();
    const M3_CharactersSheet* characters = document ? document->CharactersSheet() : nullptr;
    const std::string charactersName = characters ? characters->sheetName : "M3_Config/Characters";
    const M3_SpellsManager* spells = Root::Reach<M3_SpellsManager>();
    const M3_SpellsSheet* spellsSheet = document ? document->SpellsSheet() : nullptr;
    auto knownSpell = [&](const std::string& id) {
        // Either source is enough: a spell the manager has, or a row in the spells sheet.
        return (spells && spells->HasSpell(id)) || (spellsSheet && spellsSheet->Find(id));
    };
    const std::pair<const std::string*, const std::string*> sides[] = {
        {&M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY, &M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_LEVEL_KEY},
        {&M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY, &M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_LEVEL_KEY},
    };
    for (const auto& [nameKey, levelKey] : sides) {
        const std::string id = Setting(*nameKey) + "_" + Setting(*levelKey);
        const M3_CharactersSheetData* row = CharacterRow(*nameKey, *levelKey);
        if (!row) {
            Root::ROOT_DebugManager::LogSheetError(charactersName, "No row for the character that " + settingsName + " names",
                                                   id);
            valid = false;
            // Without a row there are no spells to check, so the loop moves on to the other side.
            continue;
        }
        // An empty slot is allowed and means no spell there.
        for (const std::string* spell : {&row->spell1, &row->spell2, &row->spell3, &row->spell4})
            if (!spell->empty() && !knownSpell(*spell)) {
                Root::ROOT_DebugManager::LogSheetError(charactersName, "Unknown spell in row " + id, *spell);
                valid = false;
            }
    }
    // The turns go by the duellists' types, so equal names still play; their modifiers would
    // aim at both, which the sheets should not mean.
    if (Setting(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY) == Setting(M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY))
        Root::ROOT_DebugManager::LogSheetWarning(settingsName, "The same character on both sides",
                                                 Setting(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY));
    return valid;
}

// duelValid_ covers the settings, characters and spells, IsSheetValid the grid itself. With no
// grid loaded the answer is false.
bool M3_LevelManager::GameplaySheetValid() const { return duelValid_ && grid_ && grid_->IsSheetValid; }

// The scene is searched only while no core is held, switched-off objects included. Every call that
// finds a core also switches its object on, so even a plain query through here has that side
// effect.
M3_GameplayCore* M3_LevelManager::GameplayCore() const {
    if (!mainGameplay_)
        if (engine::World* world = engine::World::CurrentOrNull())
            mainGameplay_.Reset(world->FindObjectOfType<M3_GameplayCore>(true));
    M3_GameplayCore* core = mainGameplay_.Get();
    if (core) core->GetGameObject().SetActive(true);
    return core;
}

Mechanics::BaseGameplayCore* M3_LevelManager::MainGameplay() const { return GameplayCore(); }

void M3_LevelManager::Init(const Root::StoryLevelSheetData& /*storyRow*/) {
    if (M3_GameplayCore* core = GameplayCore()) core->Init(Root::MinigameParameters{});
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->FadeIn(FADE_IN_DURATION);
}

// Unlike a story level, a level started from its own row is recorded as the last played and makes
// the core the current gameplay.
void M3_LevelManager::Init(const Root::ROOT_LevelSheetData& /*levelsRow*/) {
    if (M3_GameplayCore* core = GameplayCore()) core->Init(Root::MinigameParameters{});
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->FadeIn(FADE_IN_DURATION);
    if (Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>()) profile->LastPlayedLevel(LevelID());
    SetCurrentGameplay(GameplayCore());
}

void M3_LevelManager::PrepareGameplay() {
    // Timed effects and a pending tile pick of the last duel end with it, valid sheets or not.
    if (M3_TurnCountDownManager* countDowns = Root::Reach<M3_TurnCountDownManager>()) countDowns->ResetTurnCountDownList();
    if (M3_GameplayCore* core = GameplayCore()) core->CancelSelectionMode();
    // Invalid sheets end the preparation before the board, the panels and the characters of the
    // last duel are touched.
    if (!GameplaySheetValid()) return;
    ClearLevel();
    PrepareManagersForGameplay();
    // The panels let go of the last duel's characters before those are replaced.
    M3_UIManager* ui = Root::Reach<M3_UIManager>();
    M3_IngameMenu* menu = ui ? ui->IngameMenu() : nullptr;
    if (ui) ui->ClearUI();
    PrepareMatchPlayers();
    PrepareGameplayParameters();
    if (M3_HUD* hud = menu ? menu->GameHUD() : nullptr) {
        if (M3_CharacterStatsUI* panel = hud->CharacterStatsUI()) panel->SetCharacterToRead(playerOneMatch3Character_.get(), false);
        if (M3_CharacterStatsUI* panel = hud->OpponentStatsIU()) panel->SetCharacterToRead(playerTwoMatch3Character_.get(), true);
        hud->Init();
    }
    // Comes after PrepareMatchPlayers, because that call destroys any earlier pair and the core
    // must be given the new one.
    if (M3_GameplayCore* core = GameplayCore()) core->SetPlayers(playerOneMatch3Character_.get(), playerTwoMatch3Character_.get());
}

// Each manager is looked up separately, so a missing one does not keep the others from being
// cleared.
void M3_LevelManager::ClearLevel() {
    if (M3_BoardManager* board = Root::Reach<M3_BoardManager>()) board->ClearBoard();
    if (M3_UIManager* ui = Root::Reach<M3_UIManager>()) ui->ClearUI();
    if (M3_TurnCountDownManager* countDowns = Root::Reach<M3_TurnCountDownManager>()) countDowns->ResetTurnCountDownList();
}

// Rules, tile types, size and spawn chances are all handed over between Init and InitBoard, which
// closes the setup. Without a board there is nothing to configure, so the error is logged and the
// rest skipped.
void M3_LevelManager::PrepareManagersForGameplay() {
    M3_BoardManager* board = Root::Reach<M3_BoardManager>();
    if (!board) {
        Root::ROOT_DebugManager::LogError("The duel has no board");
        return;
    }
    board->Init();
    if (const M3_MainConfig* config = MainConfig())
        board->rules = {config->DefaultTileDamage(), config->DefualtFireDamage(), config->DefualtIceDamage(),
                        config->SpeedOfPiecesOnBoard(),  config->DestroyTrigger(),    config->ResetTileTrigger()};
    // Emptied before refilling, or each new duel would list the same tile types again.
    board->listedTileTypes.clear();
    if (const M3_ConfigSpreadSheet* document = ConfigSpreadSheet())
        if (const M3_TilesSheet* tiles = document->TilesSheet())
            for (const auto& [id, row] : tiles->AllRows()) board->listedTileTypes.push_back(row.type);
    if (grid_) board->UpdateBoardSize(grid_->BoardLevelData);
    if (settings_) board->UpdatePiecesSpawnProbability(settings_->Values());
    board->InitBoard();
}

void M3_LevelManager::StartMechanicGameplay() {
    if (M3_BoardManager* board = Root::Reach<M3_BoardManager>()) board->ToggleBoard(true);
}

void M3_LevelManager::FinishMechanicGameplay() {
    if (M3_BoardManager* board = Root::Reach<M3_BoardManager>()) board->ToggleBoard(false);
}

std::shared_ptr<M3_Spell> M3_LevelManager::GetSpellById(const std::string& id) const {
    const M3_SpellsManager* spells = Root::Reach<M3_SpellsManager>();
    return spells ? spells->GetSpellByID(id) : nullptr;
}

// Empty slots and ids without a spell are skipped, so the list closes up and may hold fewer than
// four. With only spell1 and spell3 filled and found, spell3 lands at index 1.
std::vector<std::shared_ptr<M3_Spell>> M3_LevelManager::PrepareSpellsForCharacter(
    const M3_CharactersSheetData& charactersSheetData) const {
    std::vector<std::shared_ptr<M3_Spell>> spells;
    for (const std::string* id : {&charactersSheetData.spell1, &charactersSheetData.spell2, &charactersSheetData.spell3,
                                  &charactersSheetData.spell4})
        if (!id->empty())
            if (std::shared_ptr<M3_Spell> spell = GetSpellById(*id)) spells.push_back(std::move(spell));
    return spells;
}

// Both characters are created before either is initialised, because each Init takes the other's
// address as its opponent. The assignments also destroy the previous pair, so the panels must have
// let go of it by then.
void M3_LevelManager::PrepareMatchPlayers() {
    playerOneMatch3Character_ = std::make_unique<M3_Character>();
    playerTwoMatch3Character_ = std::make_unique<M3_Character>();
    M3_GameplayCore* core = GameplayCore();
    auto init = [&](M3_Character& character, M3_Character& opponent, const M3_CharactersSheetData& row,
                    M3_CharacterType type) {
        // The sheet keeps only rows whose numbers are whole.
        auto number = [](const std::string& text) { return Root::SheetReader::ParseInt(text); };
        // Parsed once because Init takes the value twice.
        const int hp = number(row.hp);
        character.Init(row.id, hp, hp, number(row.maxChaos), number(row.maxSun), number(row.maxMoon), number(row.maxStar),
                       &opponent, core, PrepareSpellsForCharacter(row), type);
    };
    const M3_CharactersSheetData* player =
        CharacterRow(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY, M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_LEVEL_KEY);
    const M3_CharactersSheetData* opponent =
        CharacterRow(M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY, M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_LEVEL_KEY);
    // A side whose row is missing is left as constructed, without Init; PrepareGameplay turns such
    // a level away beforehand through the sheet check.
    if (player) init(*playerOneMatch3Character_, *playerTwoMatch3Character_, *player, M3_CharacterType::PlayerOne);
    if (opponent) init(*playerTwoMatch3Character_, *playerOneMatch3Character_, *opponent, M3_CharacterType::AI);
}

void M3_LevelManager::PrepareGameplayParameters() {
    SetGameDifficulty(ExtractFirstNumberGroupFromString(Setting(M3_CONSTANTS::LEVEL_DIFFICULTY_KEY)));
}

// Gives the first unbroken run of digits: "hard 65 of 100" yields "65". Signs and decimal points
// are not digits, so "7.5" yields "7". Text without a digit comes back unchanged, so a word like
// "easy" fails to parse in SetGameDifficulty and leads to the default.
std::string M3_LevelManager::ExtractFirstNumberGroupFromString(const std::string& text) {
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    size_t start = 0;
    while (start < text.size() && !digit(text[start])) ++start;
    if (start == text.size()) return text;
    size_t end = start;
    while (end < text.size() && digit(text[end])) ++end;
    return text.substr(start, end - start);
}

void M3_LevelManager::SetGameDifficulty(const std::string& text) {
    M3_GameplayCore* core = GameplayCore();
    char* end = nullptr;
    const float value = text.empty() ? 0.0f : std::strtof(text.c_str(), &end);
    // The whole text must be a number: for "50x" strtof stops at the "x", end falls short of the
    // text's end and the default is used. Empty text never reaches strtof and takes the default as
    // well.
    if (!text.empty() && end == text.c_str() + text.size()) {
        if (core) core->SetGameDifficulty(value);
        return;
    }
    engine::Log::Info("Couldn't parse game difficult value to float! Setting default value from Match3 config.");
    const M3_MainConfig* config = MainConfig();
    // The core clamps this value like any other, so even the fallback of 50 ends up within the
    // configured bounds.
    if (core) core->SetGameDifficulty(config ? config->DefaultGameDifficulty() : 50.0f);
}

void M3_LevelManager::OnLevelFinish(bool success) {
    playerWon_ = success;
    M3_GameplayCore* core = GameplayCore();
    // Only a win turns coins into score; after a loss the core's score is left as it was. This is
    // done before OnTransition, so whatever the transition runs already finds the final score.
    if (success && core && playerOneMatch3Character_) core->score = playerOneMatch3Character_->CoinNumber;
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->OnTransition();
}

// A skipped duel counts as won in debug mode and as lost otherwise.
void M3_LevelManager::SkipMechanicGameplay() { playerWon_ = Root::Reach<Root::Switches>().DebugMode(); }

// Waits one frame and reloads nothing; the co_await is what makes this body a coroutine.
engine::Routine M3_LevelManager::ReloadData() { co_await engine::NextFrame{}; }

}  // namespace Match3
