#pragma once
// A tutorial kind for the engine's tests: its name, priority and whether it is due are set by
// the test, and its script is the given steps.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scripts/tutorial/Tutorial.h"
#include "scripts/tutorial/TutorialScript.h"

namespace Game::Testing {

class FixtureTutorial : public Tutorial {
public:
    FixtureTutorial(std::string name, int priority, bool due = true)
        : due(due), name_(std::move(name)), priority_(priority) {}

    std::function<std::vector<TutorialScript::Step>()> steps;
    int completions = 0;
    bool due;

    std::string Name() const override { return name_; }
    bool StartCondition() override { return due; }
    int Priority() override { return priority_; }
    void OnComplete() override { ++completions; }
    std::unique_ptr<TutorialScript> RunActions() override {
        return std::make_unique<TutorialScript>(steps ? steps() : std::vector<TutorialScript::Step>{});
    }

private:
    std::string name_;
    int priority_;
};

}  // namespace Game::Testing
