#pragma once
// What a routine awaits: a condition the runner polls once per frame, from the frame after the
// one it was awaited in. `co_await` gives how the wait ended.

#include <functional>
#include <optional>

#include "engine/routine/CancellationToken.h"
#include "engine/routine/Routine.h"

namespace Engine {

enum class WaitResult { Done, Cancelled, TimedOut };

class Wait {
public:
    // Time since the wait began: scaled frame seconds (frames after the one it began in), and
    // real seconds on the monotonic clock.
    struct Elapsed {
        double scaled = 0.0;
        double real = 0.0;
    };
    using Poll = std::function<std::optional<WaitResult>(const Elapsed&)>;

    explicit Wait(Poll poll) : poll_(std::move(poll)) {}

    static Wait NextFrame();
    // Seconds of scaled frame time.
    static Wait Seconds(double seconds);
    // Seconds of real time, whatever the time scale.
    static Wait Realtime(double seconds);
    static Wait Until(std::function<bool()> condition);
    // Ends Done when the condition holds, Cancelled when the token is, or TimedOut after
    // `timeoutSeconds` of real time (negative: never).
    static Wait Until(std::function<bool()> condition, CancellationToken token, double timeoutSeconds = -1.0);
    // Real seconds that a token can cut short (Cancelled).
    static Wait Delay(double seconds, CancellationToken token);

    std::optional<WaitResult> Check(const Elapsed& elapsed) const { return poll_(elapsed); }
    void Finish(WaitResult result) { result_ = result; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    WaitResult await_resume() const noexcept { return result_; }

private:
    Poll poll_;
    WaitResult result_ = WaitResult::Done;
};

}  // namespace Engine
