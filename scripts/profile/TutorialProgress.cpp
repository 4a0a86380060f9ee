#include "scripts/profile/TutorialProgress.h"

#include <algorithm>

namespace Game {

bool TutorialProgress::IsCompleted(const std::string& tutorialName) const {
    const auto& completed = data->Completed;
    return completed && std::find(completed->begin(), completed->end(), tutorialName) != completed->end();
}

void TutorialProgress::AddCompleted(const std::string& tutorialName) {
    if (!data->Completed) {
        data->Completed.emplace();
    }
    if (IsCompleted(tutorialName)) {
        return;
    }
    data->Completed->push_back(tutorialName);
    SetDirty();
}

void TutorialProgress::Reset() {
    data->Completed.emplace();
    SetDirty();
}

}  // namespace Game
