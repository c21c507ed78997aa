// The generator's one source of chance: SplitMix64, small and fast, and the same numbers on every
// machine and standard library (the standard distributions promise no such thing). Every item is
// made from fixed seeds, so a change here changes items; the repeatability check and a comparison
// of the packed items show it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tzgen
{

class Rng
{
  public:
    // Seeds are small numbers or hashes of names: they are spread over the whole state first, so
    // that neighbouring seeds start far apart.
    explicit Rng(std::uint64_t seed) : state_(seed * kGolden + 0x632BE59BD9B4E019ull) {}
    // Starts from the state as given; the effects were tuned on the numbers this gives.
    static Rng fromState(std::uint64_t state) { return Rng(state, 0); }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += kGolden);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double bipolar() { return 2.0 * uniform() - 1.0; } // [-1, 1)
    int below(int n) { return int(uniform() * n); }    // 0 .. n - 1
    bool chance(double p) { return uniform() < p; }
    // Normally distributed, mean 0 and deviation 1 (Box-Muller).
    double gauss()
    {
        const double u = std::max(uniform(), 1e-12), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

  private:
    static constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
    Rng(std::uint64_t state, int) : state_(state) {}
    std::uint64_t state_;
};

} // namespace tzgen
