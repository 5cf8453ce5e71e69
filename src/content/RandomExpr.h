#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Root {

// A node of a weighted tree: a leaf holds a value, a group holds its members.
class RandomExpr {
public:
    // A leaf of the given weight.
    RandomExpr(std::string value, float weight);
    // An empty group of weight 1.
    static std::unique_ptr<RandomExpr> Group();

    void Add(std::unique_ptr<RandomExpr> re);
    // Weight = BaseWeight / sum when sum is not 0; a group then normalises its members by the
    // sum of their base weights.
    void Normalize(float sum);
    // A leaf's value; a member drawn by weight for a group; none for an empty group.
    std::optional<std::string> Random() const;
    // Distinct leaf values in order of first appearance, appended to objects.
    void GetAll(std::vector<std::string>& objects) const;

    bool IsGroup() const { return isGroup_; }
    const std::vector<std::unique_ptr<RandomExpr>>& Members() const { return members_; }

    float Weight;
    float BaseWeight;

private:
    RandomExpr() : Weight(1), BaseWeight(1), isGroup_(true) {}
    std::string value_;
    std::vector<std::unique_ptr<RandomExpr>> members_;
    bool isGroup_ = false;
};

}  // namespace Root
