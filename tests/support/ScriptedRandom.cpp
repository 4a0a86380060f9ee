#include "tests/support/ScriptedRandom.h"

#include <stdexcept>
#include <string>

#include "engine/base/Random.h"

namespace TestSupport {

ScriptedRandom::ScriptedRandom(std::initializer_list<Answer> answers) : answers_(answers) {
    Engine::Random::SetSource(this);
}

ScriptedRandom::~ScriptedRandom() {
    if (&Engine::Random::Source() == this)
        Engine::Random::SetSource(nullptr);
}

void ScriptedRandom::Add(std::initializer_list<Answer> answers) {
    answers_.insert(answers_.end(), answers);
}

const ScriptedRandom::Answer& ScriptedRandom::Take(const char* kind) {
    if (next_ >= answers_.size())
        throw std::logic_error(std::string("scripted random source ran out at a ") + kind + " draw");
    return answers_[next_++];
}

std::int32_t ScriptedRandom::Range(std::int32_t min, std::int32_t max) {
    asked_.emplace_back(min, max);
    const Answer& answer = Take("range");
    const auto* value = std::get_if<std::int32_t>(&answer);
    if (!value)
        throw std::logic_error("scripted random source: a range draw met a float answer");
    if (*value < min || *value >= max)
        throw std::logic_error("scripted random source: " + std::to_string(*value) + " is outside [" +
                               std::to_string(min) + ", " + std::to_string(max) + ")");
    return *value;
}

float ScriptedRandom::Value() {
    const Answer& answer = Take("value");
    const auto* value = std::get_if<float>(&answer);
    if (!value)
        throw std::logic_error("scripted random source: a value draw met an integer answer");
    if (*value < 0.0f || *value > 1.0f)
        throw std::logic_error("scripted random source: " + std::to_string(*value) + " is outside [0, 1]");
    return *value;
}

}  // namespace TestSupport
