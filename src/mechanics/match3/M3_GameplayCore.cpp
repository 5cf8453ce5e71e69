/*
 * Drives the duel's turns on the shared board. OnStart prepares the board and starts TakeTurn,
 * which searches for moves, reshuffles or refills a board without any, and passes the result to
 * HandOver. EndTurn, reached from the cascade, a character or a pass, checks the ending character
 * and hands over to the turn manager, whose event starts TakeTurn again through SetCurrentPlayer.
 * SetPlayers must come before OnStart, which needs both duellists. The move search and the refill
 * both rest on the cascade's match test, and the current character and the previous one are the
 * state that the steps share.
 */
#include "mechanics/match3/M3_GameplayCore.h"

#include <algorithm>
#include <utility>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Weak.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_MovesHint.h"
#include "mechanics/match3/M3_Node.h"
#include "mechanics/match3/M3_NodeTile.h"
#include "mechanics/match3/M3_TileMovementManager.h"
#include "mechanics/match3/M3_TurnManager.h"
#include "mechanics/match3/M3_UIManager.h"
#include "mechanics/match3/M3_levelFinishManager.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Match3 {

namespace {

// Null without a manager or its configuration; the callers then use defaults of their own:
// difficulty 0 to 100 and three shuffles.
const M3_MainConfig* MainConfig() {
    const M3_ConfigManager* manager = Root::Reach<M3_ConfigManager>();
    return manager ? manager->MainConfig() : nullptr;
}

// Refills from new draws after the allowed shuffles; a board this often without a move (one
// too small for any) gives the turn without candidates.
constexpr int kStuckBoardRefills = 5;

}  // namespace

M3_GameplayCore::M3_GameplayCore() = default;
M3_GameplayCore::~M3_GameplayCore() = default;

// Looked up anew on each call because the board does not share this core's lifetime; the result
// can be null and is tested before a call through it.
M3_BoardManager* M3_GameplayCore::Board() const { return Root::Reach<M3_BoardManager>(); }
M3_MatchCascade* M3_GameplayCore::Cascade() const { return Root::Reach<M3_MatchCascade>(); }

bool M3_GameplayCore::IsBoardMoving() const {
    const M3_MatchCascade* cascade = Cascade();
    return cascade && cascade->IsBoardMoving;
}

void M3_GameplayCore::Init(const Root::MinigameParameters& minigameParameters) {
    BaseGameplayCore::Init(minigameParameters);
    if (M3_MatchCascade* cascade = Cascade()) cascade->Init(Board());
    WireCascade();
}

// Assigning replaces the earlier hooks, so both Init and OnStart can call this, and the cascade
// then reports to the core that wired it last.
void M3_GameplayCore::WireCascade() {
    M3_MatchCascade* cascade = Cascade();
    if (!cascade) return;
    // The board outlives the arena's scene: a cascade still running when the level is left
    // must not reach a core that has gone.
    engine::Weak<M3_GameplayCore> self(this);
    cascade->CurrentCharacter = [self]() -> M3_IDuellist* {
        const M3_GameplayCore* core = self.Get();
        return core ? core->currentMatch3CharacterTurn_ : nullptr;
    };
    cascade->EndTurn = [self] {
        if (M3_GameplayCore* core = self.Get()) core->EndTurn();
    };
    // Needs no core, only the bus; a duellist that is not an M3_Character is raised as null.
    cascade->MatchForCharacter = [](M3_IDuellist* character) {
        if (M3_EventManager* bus = Root::Reach<M3_EventManager>()) bus->OnMatchForCharacter(dynamic_cast<M3_Character*>(character));
    };
}

// Clamps to the configured limits: with the defaults 130 becomes 100, -5 becomes 0 and 40 stays.
void M3_GameplayCore::SetGameDifficulty(float difficulty) {
    const M3_MainConfig* config = MainConfig();
    const float max = static_cast<float>(config ? config->MaxGameDifficulty() : 100);
    const float min = static_cast<float>(config ? config->MinGameDifficulty() : 0);
    if (difficulty > max)
        GameDifficulty = max;
    else if (difficulty < min)
        GameDifficulty = min;
    else
        GameDifficulty = difficulty;
}

// Clears the turn state and builds a new turn manager for the pair. Either pointer may be null
// here, but OnStart then refuses to begin. The characters get a weak reference to the core, since
// they may call back after it has gone.
void M3_GameplayCore::SetPlayers(M3_Character* player, M3_Character* opponent) {
    playerOneMatch3Character_ = player;
    playerTwoMatch3Character_ = opponent;
    currentMatch3CharacterTurn_ = nullptr;
    currentOpponent_ = nullptr;
    engine::Weak<M3_GameplayCore> self(this);
    for (M3_Character* character : {player, opponent})
        if (character)
            character->SetEndTurnCallback([self] {
                if (M3_GameplayCore* core = self.Get()) core->EndTurn();
            });
    match3TurnManager_ = std::make_unique<M3_TurnManager>(player, opponent);
    match3TurnManager_->setCurrentCharacterEvent.Add([this](M3_Character* character) { SetCurrentPlayer(character); });
    // A hook set on the core takes precedence over the level finish manager; next is handed on to
    // whichever of them ends the game.
    match3TurnManager_->TriggerEndGame = [this](M3_Character* won, std::function<void()> next) {
        if (TriggerEndGame) {
            TriggerEndGame(won, std::move(next));
        } else if (M3_levelFinishManager* finish = Root::Reach<M3_levelFinishManager>()) {
            finish->TriggerEndGame(won, std::move(next));
        } else {
            Root::ROOT_DebugManager::LogError("The duel is over but no level finish manager ends it");
        }
    };
}

// The cascade is initialised before the board is built, and VerifyBoard runs before the first turn
// so that no ready match is on the board when moves are searched.
void M3_GameplayCore::OnStart() {
    finished = false;
    IsActive = true;
    stuckBoardRefills_ = 0;
    WireCascade();
    M3_BoardManager* board = Board();
    M3_MatchCascade* cascade = Cascade();
    if (!board || !cascade || !playerOneMatch3Character_ || !playerTwoMatch3Character_) {
        Root::ROOT_DebugManager::LogError("The duel cannot start: it has no board or no duellists");
        return;
    }
    // The counters follow this level's width, whatever the previous level's was.
    cascade->Init(board);
    board->InstantiateBoard();
    VerifyBoard();
    cascade->ClearInteractedPieces();
    // TakeTurn records the current character as the opponent, so player two is put here first and
    // player one gets the opening turn.
    currentMatch3CharacterTurn_ = playerTwoMatch3Character_;
    StartRoutine(TakeTurn(playerOneMatch3Character_));
    if (M3_PieceMovementManager* drag = Root::Reach<M3_PieceMovementManager>()) drag->Init(this);
}

void M3_GameplayCore::SetCurrentPlayer(M3_Character* character) { StartRoutine(TakeTurn(character)); }

// Sets the current character before the search, so it is already in place while the board is being
// refilled. Each pass of the loop searches, then shuffles, refills or hands over. With three
// shuffles allowed, a board that never offers a move is searched nine times: once at first, after
// each of three shuffles and after each of five refills. The turn is then handed over with an
// empty list.
engine::Routine M3_GameplayCore::TakeTurn(M3_Character* curPlayer) {
    currentOpponent_ = currentMatch3CharacterTurn_;
    currentMatch3CharacterTurn_ = curPlayer;
    std::vector<CharacterMove> potentialMoves;
    bool hasPotentialMoves = false;
    int currentBoardShuffle = 0;
    const M3_MainConfig* config = MainConfig();
    const int maxShufflesCountAllowed = config ? config->MaxBoardShufflesAllowed() : 3;
    int stuckRefills = 0;
    for (;;) {
        if (hasPotentialMoves) {
            HandOver(potentialMoves);
            co_return;
        }
        potentialMoves = FindAllPossibleMoves();
        if (!potentialMoves.empty()) {
            hasPotentialMoves = true;
            // The moves are handed over a frame after they were found; the next pass does it and
            // ends the routine.
            co_await engine::NextFrame{};
            continue;
        }
        if (currentBoardShuffle < maxShufflesCountAllowed) {
            co_await ResetShuffle();
            ++currentBoardShuffle;
            co_await engine::NextFrame{};
            continue;
        }
        // The weights may make a board without moves: new draws among the nine kinds follow,
        // so that a turn always follows.
        if (stuckRefills == 0) engine::Log::Error("Issue with Reseting board! No potential moves found!");
        // Setting the flag with the list still empty makes the next pass hand over a turn without
        // candidates, which ends the loop.
        if (stuckRefills >= kStuckBoardRefills) {
            hasPotentialMoves = true;
            continue;
        }
        ++stuckRefills;
        ++stuckBoardRefills_;
        if (M3_BoardManager* board = Board()) co_await board->EmptyBoard(false);
        // With nothing excluded NewValue draws evenly among the nine kinds, unlike the shuffle,
        // which uses the board's own draw.
        RefillBoardWith([this] { return NewValue({}); });
        co_await engine::NextFrame{};
    }
}

// Switches the previous character off before the new one on. What follows depends on who moves: a
// player without moves passes, autoplay plays for a player, and the computer opponent is left to
// itself.
void M3_GameplayCore::HandOver(std::vector<CharacterMove>& potentialMoves) {
    M3_Character* taking = currentMatch3CharacterTurn_;
    std::vector<CharacterMove> none;
    // A character that moves twice in a row is also the previous one, and must not be switched off
    // here.
    if (currentOpponent_ && currentOpponent_ != taking) currentOpponent_->SetThisCharacterTurn(false, none);
    if (!taking) return;
    taking->SetThisCharacterTurn(true, potentialMoves);
    // Still this character's turn: a full ice meter or a fatal burn has not ended it already.
    const bool stillMoving = currentMatch3CharacterTurn_ == taking && taking->IsCurrentTurn;
    if (stillMoving && taking->Type() != M3_CharacterType::AI) {
        const Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
        if (potentialMoves.empty()) {
            // A player left with nothing to play passes; the computer opponent passes by itself.
            EndTurn();
        } else if (debug && debug->autoplay) {
            taking->PlaySearchedBoardMove(potentialMoves);
        }
    }
    UpdatePlayersUIs();
}

void M3_GameplayCore::UpdatePlayersUIs() {
    M3_UIManager* ui = Root::Reach<M3_UIManager>();
    if (!ui) return;
    ui->UpdateInteractableUIForCharacter(currentOpponent_);
    ui->UpdateInteractableUIForCharacter(currentMatch3CharacterTurn_);
}

// Does nothing before the first turn. The ending character is kept in a local because the turn
// manager's handler may change the current one before the bus is told whose turn ended.
void M3_GameplayCore::EndTurn() {
    M3_Character* ending = currentMatch3CharacterTurn_;
    if (!ending) return;
    ending->CheckPlayerStatus();
    if (match3TurnManager_) match3TurnManager_->CurrentCharacterEndTurnHandler(ending);
    if (M3_EventManager* bus = Root::Reach<M3_EventManager>()) bus->OnTurnEnded(*ending);
}

// --- A spell's pick of a tile type ---
void M3_GameplayCore::SwitchIntoNodeSelectionMode(std::function<void(M3_NodeTypeEnum)> action) {
    InSelectionMode = true;
    _spellActionToActivateOnPieceSelected = std::move(action);
}

void M3_GameplayCore::SelectBoardPieceType(M3_NodeTypeEnum nodeType) {
    // Cleared before the action runs; clearing it afterwards would switch off a new pick that the
    // action had started.
    InSelectionMode = false;
    // Taken first: the action may start a new pick.
    std::function<void(M3_NodeTypeEnum)> action = std::move(_spellActionToActivateOnPieceSelected);
    // A moved-from function has an unspecified content, so it is emptied explicitly, and before
    // the action can store another.
    _spellActionToActivateOnPieceSelected = nullptr;
    if (action) action(nodeType);
}

void M3_GameplayCore::CancelSelectionMode() {
    InSelectionMode = false;
    _spellActionToActivateOnPieceSelected = nullptr;
}
// --- end of the tile-type pick ---

std::vector<CharacterMove> M3_GameplayCore::FindAllPossibleMoves() {
    std::vector<CharacterMove> moves;
    const M3_BoardManager* board = Board();
    if (!board) return moves;
    const int width = board->boardSizeHorizontally, height = board->boardSizeVertically;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Looking only right and to y - 1 tries each adjacent pair once: a 3 by 3 board has 12
            // pairs, and each can give up to two moves.
            for (const M3_Point neighbour : {M3_Point{x + 1, y}, M3_Point{x, y - 1}}) {
                if (neighbour.x >= width || neighbour.y < 0) continue;
                std::optional<CharacterMove> first, second;
                TryGetPotentialSwapActions({x, y}, neighbour, first, second);
                if (first) moves.push_back(std::move(*first));
                if (second) moves.push_back(std::move(*second));
            }
        }
    }
    return moves;
}

// Tries a swap on the values alone, asks the cascade what would match at either cell, and undoes
// the swap. Both results are empty when nothing matches.
void M3_GameplayCore::TryGetPotentialSwapActions(M3_Point point1, M3_Point point2, std::optional<CharacterMove>& firstMove,
                                                 std::optional<CharacterMove>& secondMove) {
    firstMove.reset();
    secondMove.reset();
    M3_BoardManager* board = Board();
    const M3_MatchCascade* cascade = Cascade();
    if (!board || !cascade) return;
    board->SwapNodesValues(point1, point2);
    // Only tiles match: cells without one (None, or off the board) never make a move.
    auto tile = [board](M3_Point p) { return static_cast<int>(board->GetValueAtPoint(p)) > 0; };
    const size_t count1 = cascade->GetAllConnectedPieces(point1, true).size();
    const size_t count2 = cascade->GetAllConnectedPieces(point2, true).size();
    auto swap = [](M3_Point from, M3_Point to) {
        // The move keeps only the two points and looks the cascade up when it is played, so it
        // holds no pointer that could go stale.
        return [from, to] {
            if (M3_MatchCascade* c = Root::Reach<M3_MatchCascade>()) c->FlipPiece(from, to, true);
        };
    };
    // The values are still swapped here: the tile matching at point1 comes from point2, so this
    // move carries point1's present value and point2's coordinates.
    if (count1 > 0 && tile(point1) && tile(point2))
        firstMove.emplace(swap(point1, point2), board->GetValueAtPoint(point1), static_cast<int>(count1),
                          std::pair<int, int>{point2.x, point2.y});
    if (count2 > 0 && tile(point1) && tile(point2))
        secondMove.emplace(swap(point2, point1), board->GetValueAtPoint(point2), static_cast<int>(count2),
                           std::pair<int, int>{point1.x, point1.y});
    // Swapping the same two cells again restores the board; a return before this line would leave
    // the values exchanged.
    board->SwapNodesValues(point1, point2);
}

// Gives no hint in the computer opponent's turn or while the board moves, when the values are
// still changing.
void M3_GameplayCore::ShowHint() {
    const M3_Character* current = currentMatch3CharacterTurn_;
    if (current && current->Type() == M3_CharacterType::AI) return;
    if (IsBoardMoving()) return;
    M3_MovesHint::HintPotentialMoves(FindAllPossibleMoves());
}

engine::Routine M3_GameplayCore::ResetShuffle() {
    if (M3_BoardManager* board = Board()) co_await board->EmptyBoard(false);
    RefillBoard();
}

void M3_GameplayCore::RefillBoard() {
    const M3_BoardManager* board = Board();
    if (!board) return;
    RefillBoardWith([board] { return board->FillRandomPiece(); });
}

// Fills each column from its highest y, taking every value from draw, then removes ready matches,
// and only then passes the pieces to the cascade's ResetPiece. Cells without a node are skipped
// and use up no spawn place.
void M3_GameplayCore::RefillBoardWith(const std::function<M3_NodeTypeEnum()>& draw) {
    M3_BoardManager* board = Board();
    M3_MatchCascade* cascade = Cascade();
    if (!board || !cascade) return;
    const int width = board->boardSizeHorizontally, height = board->boardSizeVertically;
    // Too few counters for this width would put SpawnCounterAt out of range for the last columns.
    if (static_cast<int>(cascade->SpawnedIndexArray().size()) < width) cascade->ResetSpawnCounters();
    for (int x = 0; x < width; ++x) {
        for (int y = height - 1; y >= 0; --y) {
            M3_Node* node = board->GetNodeAt(x, y);
            if (!node) continue;
            const M3_NodeTypeEnum type = draw();
            int& counter = cascade->SpawnCounterAt(x);
            node->value = type;
            // The counter spaces a column's new pieces: counts of 0, 1 and 2 spawn at y -4, -5 and
            // -6, so they do not start on top of each other.
            if (M3_NodePiece* piece = board->SpawnNewPiece(type, {x, -4 - counter})) {
                // The piece belongs to its cell at once but keeps the position it was spawned at.
                piece->Init(x, y, piece->AnchoredPosition());
                node->SetPiece(piece, true);
            }
            ++counter;
        }
    }
    VerifyBoard();
    for (int x = 0; x < width; ++x)
        for (int y = height - 1; y >= 0; --y)
            if (M3_Node* node = board->GetNodeAt(x, y)) cascade->ResetPiece(node->Piece());
}

// Goes over the cells once and redraws each that is part of a match. If a Skull matches, the next
// draw is among the other eight kinds, and a replacement that matches too is excluded in its turn.
void M3_GameplayCore::VerifyBoard() {
    M3_BoardManager* board = Board();
    const M3_MatchCascade* cascade = Cascade();
    if (!board || !cascade) return;
    for (int y = 0; y < board->boardSizeVertically; ++y) {
        for (int x = 0; x < board->boardSizeHorizontally; ++x) {
            if (static_cast<int>(board->GetValueAtPoint({x, y})) <= 0) continue;
            std::vector<M3_NodeTypeEnum> exclusion;
            while (!cascade->GetAllConnectedPieces({x, y}, true).empty()) {
                // Each kind tried here is excluded, so the loop ends within the nine.
                const M3_NodeTypeEnum tried = board->GetValueAtPoint({x, y});
                if (std::find(exclusion.begin(), exclusion.end(), tried) == exclusion.end()) exclusion.push_back(tried);
                const M3_NodeTypeEnum replacement = NewValue(exclusion);
                board->ForceChangeValueAtPoint({x, y}, replacement);
                board->SetValueAtPoint({x, y}, replacement);
                // None means that all nine kinds were tried; the cell is left without a tile.
                if (replacement == M3_NodeTypeEnum::None) break;
            }
        }
    }
}

// Draws evenly among the kinds not in the list, or gives None when all are excluded. The loop runs
// over the enum's numbers, so a kind placed outside Skull to StarMana would never be drawn.
M3_NodeTypeEnum M3_GameplayCore::NewValue(const std::vector<M3_NodeTypeEnum>& removePieceList) const {
    std::vector<M3_NodeTypeEnum> candidates;
    for (int value = static_cast<int>(M3_NodeTypeEnum::Skull); value <= static_cast<int>(M3_NodeTypeEnum::StarMana); ++value) {
        const auto type = static_cast<M3_NodeTypeEnum>(value);
        if (std::find(removePieceList.begin(), removePieceList.end(), type) == removePieceList.end())
            candidates.push_back(type);
    }
    if (candidates.empty()) return M3_NodeTypeEnum::None;
    // Relies on Range leaving out its upper end: eight candidates need an index from 0 to 7.
    return candidates[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(candidates.size())))];
}

// A debug win is set down as medium with three stars, whatever the duel had reached.
void M3_GameplayCore::DebugLevelCompletion() {
    SetCurrentDifficulty(Root::Difficulty::Medium);
    starsReached = 3;
}

}  // namespace Match3
