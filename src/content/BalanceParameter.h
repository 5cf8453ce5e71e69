#pragma once
#include <string>

namespace Root {

// A named balance value kept as text.
class BalanceParameter {
public:
    BalanceParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}

    const std::string& ValueS() const { return value; }
    // Tolerant: "," counts as a point, anything unreadable is 0.
    float ValueF() const;
    // False for "false", "f", "" and white space (any case); true otherwise, also for "0" and "no".
    bool ValueB() const;

    std::string name;
    std::string value;

private:
    // Balance values are asked for every frame: the number is read again only when the text
    // differs from the one it was last read from.
    mutable std::string readFrom_;
    mutable float read_ = 0;
    mutable bool hasRead_ = false;
};

}  // namespace Root
