#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tessary {

class IRandom {
public:
    virtual ~IRandom() = default;
    virtual uint64_t Next() = 0;

    /// In [0, 1).
    double Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
    /// In [min, max); min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
    }
    double Range(double min, double max) { return min + (max - min) * Value(); }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }
};

/// SplitMix64: the same seed gives the same draws on every machine.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(uint64_t seed = 1) : state(seed) {}

    uint64_t Next() override {
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

private:
    uint64_t state;
};

}  // namespace tessary
