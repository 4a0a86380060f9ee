#pragma once
// The answers a stand-in owes the game, delivered on the main thread in the Application phase of
// a later frame, never inside the call that caused them. A game callback that throws is logged
// as an error and the other answers of the frame still arrive, as an SDK's own thread would.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"

namespace Sdk {

class AnswerQueue {
public:
    // `service` names the stand-in in the log ("ads").
    explicit AnswerQueue(std::string service);
    ~AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    // Main thread: run `answer` in the frame that is `frames` frames after the current one (at
    // least the next), and not before `seconds` of monotonic time have passed. `callback` names
    // the game callback it calls, for the log.
    void Post(std::string callback, const Engine::Action& answer, int frames = 1, double seconds = 0.0);

    // Drops every answer not yet delivered.
    void Clear();
    std::size_t PendingCount() const;

    Engine::LifeWatch LifeWatch() const { return lifetime_.Watch(); }

private:
    struct Pending {
        std::string callback;
        Engine::Action answer;
        std::int64_t dueFrame = 0;
        double dueSeconds = 0.0;
    };

    // Hooks the queue into the frame; a host reset unhooks it, and the next Post hooks it again.
    void Attach();
    void Deliver();
    static void Run(const std::string& service, const Pending& answer);

    std::string service_;
    std::vector<Pending> pending_;
    std::uint64_t generation_ = 0;  // moves on with every Clear
    Engine::Lifetime lifetime_;
};

}  // namespace Sdk
