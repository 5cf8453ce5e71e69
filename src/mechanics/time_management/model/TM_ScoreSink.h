#pragma once
#include <string>

#include "core/BonusType.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace TimeManagement {

class TM_Customer;
enum class InteractionType : int;

// Where the model's points, bonuses and series go (the level's gameplay core). Part of the level context (TM_LevelContext.h).
class TM_ScoreSink {
public:
    virtual ~TM_ScoreSink() = default;
    // Adds a paying customer's value to the level score.
    virtual void AddScore(TM_Customer& customer) = 0;
    // Adds points to the level score from source, with a score label when asked.
    virtual void AddScoreAt(int points, engine::GameObject* source, bool showLabel) = 0;
    virtual void EarnBonus(BonusType type, const std::string& label, int points, engine::GameObject* source) = 0;
    // EarnBonus crowning a series of seriesSize (the register's combo).
    virtual void EarnSeriesBonus(BonusType type, const std::string& label, int points, int seriesSize, engine::GameObject* source) = 0;
    virtual void CheckSeriesBonus(InteractionType type, engine::GameObject* source) = 0;
    // The gameplay core starts a new interaction series when the type differs.
    virtual void CheckInteractionSeries(InteractionType type) = 0;
    // The gameplay core remembers that something was cleaned.
    virtual void SetCleaningFlag() = 0;
    // When the object is the level's critter, the gameplay core catches it: true. False for
    // anything else.
    virtual bool CatchCritter(engine::GameObject& object) = 0;
    // The level's side objective is about the customer of this object name.
    virtual bool CustomerNamedBySideObjective(const std::string& customerObjectName) = 0;
};

// The world's part of its level context (see LevelContext).
TM_ScoreSink& ScoreSink(engine::World& world);

}  // namespace TimeManagement
