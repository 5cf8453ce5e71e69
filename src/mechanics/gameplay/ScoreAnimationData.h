/*
 * Holds plain flags that say which icons of a level button still have an animation due, in one
 * struct for story levels and one for grinding levels. The flags are set by name or by a
 * zero-based index and read back the same way. Both index routes go through one private lookup
 * that turns an index into a pointer to the flag, so setter and getter agree on the numbering.
 */
#pragma once

namespace Common {

// Which icons of a story level's button are to be animated after the level.
struct CurrentLevelScoreAnimationData {
    bool AnimatingStar1 = false;
    bool AnimatingStar2 = false;
    bool AnimatingStar3 = false;
    bool AnimatingDiamond = false;
    bool AnimatingCritter = false;

    void AnimateStar1(bool on) { AnimatingStar1 = on; }
    void AnimateStar2(bool on) { AnimatingStar2 = on; }
    void AnimateStar3(bool on) { AnimatingStar3 = on; }
    void AnimateDiamond(bool on) { AnimatingDiamond = on; }
    void AnimateCritter(bool on) { AnimatingCritter = on; }
    // Index 0..2 marks that star; any other index does nothing.
    void AnimateStarByIndex(int index) {
        // Can set a flag but not clear it; clearing goes through the named setters or Reset.
        if (bool* star = Star(index)) *star = true;
    }
    bool AnimatingStar(int index) const {
        // The cast lets a const reader share the non-const lookup; the flag is read here, not
        // written.
        const bool* star = const_cast<CurrentLevelScoreAnimationData*>(this)->Star(index);
        return star && *star;
    }
    // Assigns a default-built value, so the flags return to their initialisers, false.
    void Reset() { *this = {}; }

private:
    bool* Star(int index) {
        switch (index) {
            case 0: return &AnimatingStar1;
            case 1: return &AnimatingStar2;
            case 2: return &AnimatingStar3;
            default: return nullptr;
        }
    }
};

// The same for a grinding level: its one star and its three side objectives.
struct CurrentGrindingLevelScoreAnimationData {
    bool AnimatingStar = false;
    bool AnimatingSide1 = false;
    bool AnimatingSide2 = false;
    bool AnimatingSide3 = false;

    void AnimateStar(bool on) { AnimatingStar = on; }
    void AnimateSide1(bool on) { AnimatingSide1 = on; }
    void AnimateSide2(bool on) { AnimatingSide2 = on; }
    void AnimateSide3(bool on) { AnimatingSide3 = on; }
    void AnimateSideByIndex(int index) {
        // Zero-based: index 2 marks AnimatingSide3, while 3 finds no flag and changes nothing.
        if (bool* side = Side(index)) *side = true;
    }
    bool AnimatingSide(int index) const {
        const bool* side = const_cast<CurrentGrindingLevelScoreAnimationData*>(this)->Side(index);
        return side && *side;
    }
    void Reset() { *this = {}; }

private:
    bool* Side(int index) {
        switch (index) {
            case 0: return &AnimatingSide1;
            case 1: return &AnimatingSide2;
            case 2: return &AnimatingSide3;
            default: return nullptr;
        }
    }
};

}  // namespace Common
