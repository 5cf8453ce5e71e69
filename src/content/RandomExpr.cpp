/*
 * Draws strings from a weighted tree by walking down from a group, one member per level, until a
 * leaf is reached. Normalize should run on the root after the last Add, since Random compares its
 * draw with Weight, which holds shares of 1 only then.
 */
#include "content/RandomExpr.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Root {

RandomExpr::RandomExpr(std::string value, float weight) : Weight(weight), BaseWeight(weight), value_(std::move(value)) {}

std::unique_ptr<RandomExpr> RandomExpr::Group() { return std::unique_ptr<RandomExpr>(new RandomExpr()); }

void RandomExpr::Add(std::unique_ptr<RandomExpr> re) {
    // A leaf ignores members, and a null is dropped, so the loops below can dereference every
    // member.
    if (isGroup_ && re) members_.push_back(std::move(re));
}

void RandomExpr::Normalize(float sum) {
    // Dividing BaseWeight, not Weight, keeps repeated calls from shrinking the result.
    if (sum != 0) Weight = BaseWeight / sum;
    if (!isGroup_) return;
    float childSum = 0;
    for (auto& m : members_) childSum += m->BaseWeight;
    // Base weights 1 and 3 become 0.25 and 0.75; a draw of 0.6 then passes the first and takes the
    // second.
    for (auto& m : members_) m->Normalize(childSum);
}

std::optional<std::string> RandomExpr::Random() const {
    if (!isGroup_) return value_;
    if (members_.empty()) return std::nullopt;
    const float r = engine::Random::Of(engine::World::Current()).Range(0.0f, 1.0f);
    float running = 0;
    for (auto& m : members_) {
        running += m->Weight;
        if (r <= running) return m->Random();
    }
    // Rounding can leave the running sum just under 1, so a draw above it takes the last member.
    return members_.back()->Random();
}

void RandomExpr::GetAll(std::vector<std::string>& objects) const {
    if (!isGroup_) {
        if (std::find(objects.begin(), objects.end(), value_) == objects.end()) objects.push_back(value_);
        return;
    }
    for (auto& m : members_) m->GetAll(objects);
}

}  // namespace Root
