/*
 * Installs itself as the shared random source while it lives and restores the previous one on
 * destruction; each rnd call hands out the next queued value, in order.
 */
#include "scriptedrandom.h"

#include <QtGlobal>

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values)
    : values_(values), previous_(common::setRandomSource(this))
{
}

ScriptedRandom::~ScriptedRandom()
{
    common::setRandomSource(previous_);
}

ScriptedRandom& ScriptedRandom::then(std::initializer_list<double> values)
{
    values_.insert(values_.end(), values);
    return *this;
}

double ScriptedRandom::rnd()
{
    // Running out ends the whole run instead of inventing a value.
    if (values_.empty())
        qFatal("the scripted random source ran dry after %d draws: the test must name every draw", draws_);
    ++draws_;
    const double value = values_.front();
    values_.pop_front();
    return value;
}
