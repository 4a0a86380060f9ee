#pragma once
// The settings every element model shares.

namespace Game::UI::MVP {

class Model {
public:
    virtual ~Model() = default;
    // Seconds before SetActivateFromDelay takes effect.
    float timeToActivateFromDelay = 5;
};

}  // namespace Game::UI::MVP
