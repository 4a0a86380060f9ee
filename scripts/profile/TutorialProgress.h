#pragma once
// What the player has done once (module "Tutorials"): tutorials, one-off gifts, the rate-us
// prompt and offers shown at a level, by name.

#include <string>

#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/TutorialProgressData.h"

namespace Game {

class TutorialProgress : public ProfileModule<Scheme::TutorialProgressData> {
public:
    std::string GetModuleName() const override { return "Tutorials"; }

    bool IsCompleted(const std::string& tutorialName) const;
    // Stores a name once; a repeat changes and saves nothing.
    void AddCompleted(const std::string& tutorialName);
    void Reset();
};

}  // namespace Game
