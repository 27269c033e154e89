#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace common {

// Where the windows' random numbers come from. Tests put a scripted source in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void randomize() = 0;
    virtual double rnd() = 0;
};

// Seeded from a clock. Every reseed also counts, so reseeding several times within one clock tick
// never replays earlier draws; with a fixed clock a run repeats exactly.
class ClockRandom : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    explicit ClockRandom(Clock clock = {});
    void randomize() override;
    double rnd() override;

private:
    Clock clock_;
    std::uint64_t reseeds_ = 0;
    std::mt19937_64 engine_;
};

// Seeds the generator from the clock.
void Randomize();
// A uniform value in [0, 1).
double Rnd();
// The whole part (floor), as in Int(Rnd * n) + 1.
inline int Int(double value)
{
    return static_cast<int>(std::floor(value));
}

// Installs a source for the whole program (null: the clock-seeded default); returns the previous one.
RandomSource* setRandomSource(RandomSource* source);

} // namespace common
