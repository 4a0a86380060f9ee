/*
 * Builds each wait as a closure over its arguments that Check calls with the elapsed times: an
 * empty optional keeps the routine suspended, a value ends the wait with that result. The closures
 * count no time themselves, so one poll depends only on the times passed in, the condition and the
 * token. Suspending hands the wait to Routines::Park.
 */
#include "engine/routine/Wait.h"

#include "engine/routine/Routines.h"

namespace Engine {
namespace {

// Frame times summed in binary fractions fall a hair short of round numbers (ten frames of 0.1).
bool Reached(double elapsed, double seconds) {
    // For 1.0 second the limit is 0.999999999, so a sum of 0.9999999999999999 passes instead of
    // costing another frame.
    return elapsed >= seconds - 1e-9;
}

}  // namespace

Wait Wait::NextFrame() {
    return Wait([](const Elapsed&) { return std::optional(WaitResult::Done); });
}

Wait Wait::Seconds(double seconds) {
    return Wait([seconds](const Elapsed& e) -> std::optional<WaitResult> {
        if (Reached(e.scaled, seconds))
            return WaitResult::Done;
        return std::nullopt;
    });
}

Wait Wait::Realtime(double seconds) {
    return Wait([seconds](const Elapsed& e) -> std::optional<WaitResult> {
        if (Reached(e.real, seconds))
            return WaitResult::Done;
        return std::nullopt;
    });
}

Wait Wait::Until(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)](const Elapsed&) -> std::optional<WaitResult> {
        if (condition())
            return WaitResult::Done;
        return std::nullopt;
    });
}

Wait Wait::Until(std::function<bool()> condition, CancellationToken token, double timeoutSeconds) {
    return Wait([condition = std::move(condition), token,
                 timeoutSeconds](const Elapsed& e) -> std::optional<WaitResult> {
        // Cancellation is tested first, so it wins even when the condition holds, and the
        // condition is not called.
        if (token.IsCancellationRequested())
            return WaitResult::Cancelled;
        if (condition())
            return WaitResult::Done;
        // Tested last, so a condition met in the poll where time runs out still gives Done.
        if (timeoutSeconds >= 0.0 && Reached(e.real, timeoutSeconds))
            return WaitResult::TimedOut;
        return std::nullopt;
    });
}

Wait Wait::Delay(double seconds, CancellationToken token) {
    return Wait([seconds, token](const Elapsed& e) -> std::optional<WaitResult> {
        if (token.IsCancellationRequested())
            return WaitResult::Cancelled;
        if (Reached(e.real, seconds))
            return WaitResult::Done;
        return std::nullopt;
    });
}

void Wait::await_suspend(Routine::Handle routine) {
    Routines::Park(routine.promise().state, *this, routine);
}

}  // namespace Engine
