#include "sdk/overlay/CountdownLabel.h"

#include <cmath>

#include "engine/app/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Sdk {

void CountdownLabel::CountTo(double endSeconds, std::string prefix, std::string finished) {
    endSeconds_ = endSeconds;
    prefix_ = std::move(prefix);
    finished_ = std::move(finished);
    Show();
}

void CountdownLabel::Update() {
    Show();
}

void CountdownLabel::Show() {
    auto* text = Object().GetComponent<Engine::Text>();
    if (!text)
        return;
    const double left = endSeconds_ - Engine::Clock::MonotonicSeconds();
    text->SetText(left > 0 ? prefix_ + std::to_string(static_cast<int>(std::ceil(left))) : finished_);
}

}  // namespace Sdk
