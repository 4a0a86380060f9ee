#pragma once
// Cancellation for routines and waits: a source requests it (now, or at a deadline on the
// monotonic clock that is checked whenever someone asks), its tokens observe it. No timer thread.

#include <memory>

namespace Engine {

class CancellationToken {
public:
    // A token that can never be cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }

private:
    friend class CancellationSource;
    struct State {
        bool cancelled = false;
        double deadline = -1.0;  // monotonic seconds, negative when unset
    };
    explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel();
    // Cancels `seconds` from now; a later call replaces the deadline.
    void CancelAfter(double seconds);
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    // A disposed source ignores further requests; its tokens keep what they saw.
    void Dispose() { disposed_ = true; }
    bool IsDisposed() const { return disposed_; }

private:
    std::shared_ptr<CancellationToken::State> state_;
    bool disposed_ = false;
};

}  // namespace Engine
