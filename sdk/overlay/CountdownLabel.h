#pragma once
// A label that counts down whole seconds to a moment of monotonic time, then shows its final
// text: the full-screen ad placeholder's close button.

#include <string>

#include "engine/scene/Component.h"

namespace Sdk {

class CountdownLabel : public Engine::Component {
public:
    // `prefix` + the seconds left while counting; `finished` once the moment has passed.
    void CountTo(double endSeconds, std::string prefix, std::string finished);

protected:
    void Update() override;

private:
    void Show();

    double endSeconds_ = 0.0;
    std::string prefix_;
    std::string finished_;
};

}  // namespace Sdk
