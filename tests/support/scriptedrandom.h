#pragma once

#include "common/random.h"

#include <deque>
#include <initializer_list>

// A random source that gives the draws a test names, in order. Installed while it lives.
class ScriptedRandom : public common::RandomSource {
public:
    ScriptedRandom(std::initializer_list<double> values = {});
    ~ScriptedRandom() override;

    ScriptedRandom& then(std::initializer_list<double> values);
    void randomize() override { ++seeds_; }
    double rnd() override;

    int seeds() const { return seeds_; }
    int draws() const { return draws_; }
    bool empty() const { return values_.empty(); }

    // The Rnd value for which Int(Rnd * n) + 1 is k ("draw k out of 1 … n").
    static double draw(int k, int n) { return (k - 0.5) / n; }
    // The Rnd value for which Int(Rnd * n) is i ("index i out of 0 … n - 1").
    static double index(int i, int n) { return (i + 0.5) / n; }

private:
    std::deque<double> values_;
    common::RandomSource* previous_;
    int seeds_ = 0;
    int draws_ = 0;
};
