#include "sdk/common/AnswerQueue.h"

#include <algorithm>
#include <exception>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"

namespace Sdk {

AnswerQueue::AnswerQueue(std::string service) : service_(std::move(service)) {}

AnswerQueue::~AnswerQueue() {
    Engine::Host::RemovePhaseHandler(Engine::FramePhase::Application,
                                     Engine::Action::Bind(this, &AnswerQueue::Deliver));
}

void AnswerQueue::Attach() {
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Application,
                                  Engine::Action::Bind(this, &AnswerQueue::Deliver));
}

void AnswerQueue::Post(std::string callback, const Engine::Action& answer, int frames, double seconds) {
    Attach();
    const std::int64_t due = Engine::Clock::FrameCount() + std::max(frames, 1);
    pending_.push_back(
        {std::move(callback), answer, due, Engine::Clock::MonotonicSeconds() + std::max(seconds, 0.0)});
}

void AnswerQueue::Clear() {
    pending_.clear();
    ++generation_;
}

std::size_t AnswerQueue::PendingCount() const {
    return pending_.size();
}

void AnswerQueue::Deliver() {
    const std::int64_t frame = Engine::Clock::FrameCount();
    const double now = Engine::Clock::MonotonicSeconds();
    const std::uint64_t generation = generation_;
    std::vector<Pending> due;
    auto isDue = [&](const Pending& p) { return p.dueFrame <= frame && p.dueSeconds <= now; };
    for (const Pending& p : pending_) {
        if (isDue(p))
            due.push_back(p);
    }
    std::erase_if(pending_, isDue);
    // An answer may post more answers or clear the queue; those never run in this frame.
    const Engine::LifeWatch alive = LifeWatch();
    const std::string service = service_;  // for the log, should an answer end the queue and throw
    for (const Pending& answer : due) {
        if (!alive.IsAlive() || generation_ != generation)
            return;
        Run(service, answer);
    }
}

void AnswerQueue::Run(const std::string& service, const Pending& answer) {
    if (!answer.answer.IsAlive())
        return;
    const auto report = [&](const std::string& reason) {
        Engine::Log::Error("[" + service + "] The game's " + answer.callback + " callback threw" + reason);
    };
    try {
        answer.answer();
    } catch (const std::exception& error) {
        report(std::string(": ") + error.what());
    } catch (...) {
        report(" an unknown exception");
    }
}

}  // namespace Sdk
