#include "sdk/common/AnswerQueue.h"

#include <algorithm>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"

namespace Sdk {

AnswerQueue::~AnswerQueue() {
    Engine::Host::RemovePhaseHandler(Engine::FramePhase::Application,
                                     Engine::Action::Bind(this, &AnswerQueue::Deliver));
}

void AnswerQueue::Attach() {
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Application,
                                  Engine::Action::Bind(this, &AnswerQueue::Deliver));
}

void AnswerQueue::Post(const Engine::Action& answer, int frames, double seconds) {
    Attach();
    const std::int64_t due = Engine::Clock::FrameCount() + std::max(frames, 1);
    std::lock_guard lock(mutex_);
    pending_.push_back({answer, due, Engine::Clock::MonotonicSeconds() + std::max(seconds, 0.0)});
}

void AnswerQueue::PostFromWorker(const Engine::Action& answer) {
    std::lock_guard lock(mutex_);
    pending_.push_back({answer, 0, 0.0});
}

void AnswerQueue::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    ++generation_;
}

std::uint64_t AnswerQueue::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

std::size_t AnswerQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void AnswerQueue::Deliver() {
    const std::int64_t frame = Engine::Clock::FrameCount();
    const double now = Engine::Clock::MonotonicSeconds();
    std::vector<Engine::Action> due;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        generation = generation_;
        auto isDue = [&](const Pending& p) { return p.dueFrame <= frame && p.dueSeconds <= now; };
        for (const Pending& p : pending_) {
            if (isDue(p))
                due.push_back(p.answer);
        }
        std::erase_if(pending_, isDue);
    }
    // An answer may post more answers or clear the queue; those never run in this frame.
    const Engine::LifeWatch alive = LifeWatch();
    for (const Engine::Action& answer : due) {
        if (!alive.IsAlive() || Generation() != generation)
            return;
        if (answer.IsAlive())
            answer();
    }
}

}  // namespace Sdk
