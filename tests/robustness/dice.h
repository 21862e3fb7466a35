#pragma once

#include <random>

#include "platform/ole/variant.h"

/// A source of choices that favours the values at which programs break.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// Both ends are included.
    int Between(int lowest, int highest) { return std::uniform_int_distribution{lowest, highest}(m_engine); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    auto Pick(const auto& items) {
        return *std::next(std::begin(items), Between(0, static_cast<int>(std::size(items)) - 1));
    }

    int32_t Integer();
    double Real();
    std::string Text();
    Bytes Block();
    /// Mostly of the given type.
    Variant Value(VARTYPE type);

    /// With some bytes changed, dropped, repeated or cut off.
    std::string Damage(std::string bytes);

private:
    std::mt19937 m_engine;
};
