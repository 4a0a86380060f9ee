#pragma once
// How the simulated Firebase answers: the dependency check's result, and whether the token
// request and the remote-configuration fetch succeed, fail or never answer (a time-out).

#include <optional>

#include "sdk/firebase/FirebaseTypes.h"

namespace Sdk {

struct FirebaseScript {
    DependencyStatus dependencies = DependencyStatus::Available;
    bool dependencyCheckAnswers = true;
    std::optional<TaskStatus> installationToken = TaskStatus::Completed;  // none: never answers
    std::optional<TaskStatus> fetch = TaskStatus::Completed;              // none: never answers
    int answerFrames = 1;
};

}  // namespace Sdk
