#pragma once
// Replays a fixed sequence of answers as the engine's shared random source while it lives. Every
// draw takes the next answer: an integer for a range draw, a float for a value draw. A draw of the
// wrong kind, an answer out of the asked range, or a draw past the end throws, so a test notices
// when the code draws in another order than it expects.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/IRandomSource.h"

namespace TestSupport {

class ScriptedRandom : public Engine::IRandomSource {
public:
    using Answer = std::variant<std::int32_t, float>;

    explicit ScriptedRandom(std::initializer_list<Answer> answers = {});
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Add(std::initializer_list<Answer> answers);
    std::size_t Left() const { return answers_.size() - next_; }
    // The ranges asked of range draws so far, in order.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& AskedRanges() const { return asked_; }

    std::int32_t Range(std::int32_t min, std::int32_t max) override;
    float Value() override;

private:
    std::vector<Answer> answers_;
    std::size_t next_ = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked_;

    const Answer& Take(const char* kind);
};

}  // namespace TestSupport
