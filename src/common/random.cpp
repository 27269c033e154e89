/*
 * Supplies the program's random numbers through one replaceable source. Randomize and Rnd forward
 * to whichever source is current. By default that is a clock-seeded Mersenne Twister, made once on
 * first use. setRandomSource swaps the source and returns the previous one, so a caller can put it
 * back afterwards.
 */
#include "common/random.h"

#include <chrono>

namespace common {

namespace {

std::uint64_t systemClock()
{
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// splitmix64: spreads neighbouring seeds over the whole seed space.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

ClockRandom& standard()
{
    static ClockRandom source;
    return source;
}

RandomSource*& current()
{
    static RandomSource* source = &standard();
    return source;
}

} // namespace

// An empty clock falls back to the system clock. The engine is already seeded here, so Rnd gives
// values even before any Randomize.
ClockRandom::ClockRandom(Clock clock) : clock_(clock ? std::move(clock) : Clock(systemClock)), engine_(mix(clock_()))
{
}

void ClockRandom::randomize()
{
    engine_.seed(mix(clock_() ^ mix(++reseeds_)));
}

double ClockRandom::rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void Randomize()
{
    current()->randomize();
}

double Rnd()
{
    return current()->rnd();
}

RandomSource* setRandomSource(RandomSource* source)
{
    RandomSource* previous = current();
    current() = source ? source : &standard();
    return previous;
}

} // namespace common
