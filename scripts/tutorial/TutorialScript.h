#pragma once
// A tutorial's script: its steps in order, run one at a time. Each step changes the screen and
// yields the action to wait on, ends the script, or is passed over (its objects are gone) so the
// next step runs at once. An ended script stays ended.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Game {

class TutorialAction;

class TutorialScript {
public:
    struct Result {
        std::shared_ptr<TutorialAction> action;
        bool end = false;
    };
    using Step = std::function<Result()>;

    static Result Yield(std::shared_ptr<TutorialAction> action) { return {std::move(action), false}; }
    static Result End() { return {nullptr, true}; }
    static Result Skip() { return {nullptr, false}; }

    explicit TutorialScript(std::vector<Step> steps) : steps_(std::move(steps)) {}

    // The next step's action; null once the script has ended.
    std::shared_ptr<TutorialAction> Next();
    bool HasEnded() const { return next_ >= steps_.size(); }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace Game
