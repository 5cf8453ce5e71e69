#pragma once

namespace Root {

enum class Difficulty : int;

// What the summary reads of the current mechanic's main gameplay (a minigame, which sits
// above the screens in the source layers) and the one mark it leaves on it. The app wires
// the real one at start-up; tests hand in their own.
class ISummaryGameplay {
public:
    virtual ~ISummaryGameplay() = default;
    static ISummaryGameplay* Current() { return current_; }
    static void SetCurrent(ISummaryGameplay* gameplay) { current_ = gameplay; }

    // The current mechanic has a main gameplay to read; the other members give their
    // defaults (Medium, 0) without one.
    virtual bool HasMainGameplay() const = 0;
    virtual Difficulty CurrentDifficulty() const = 0;
    virtual int StarsReached() const = 0;
    // The score of star 1, 2 or 3 for index 0, 1 or 2; 0 for any other index.
    virtual int GetThresholdByIndex(int index) const = 0;
    // The main gameplay's summary of this play has been shown.
    virtual void MarkSummarySeen() = 0;

private:
    static inline ISummaryGameplay* current_ = nullptr;
};

}  // namespace Root
