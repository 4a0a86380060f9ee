#include "tests/libs/ui/support/WidgetFrame.h"

#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/base/TimeSpan.h"
#include "engine/routine/Routines.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "tests/engine/ui/support/UiFrameSetup.h"

namespace TestSupport {

using VardixGames::Core::DelayedCall;
using VardixGames::Core::Ticker;

namespace {

void ApplicationStep() {
    DelayedCall::Tick();
    Ticker::Tick(Engine::TimeSpan::FromSeconds(Engine::Clock::DeltaTime()));
}

}  // namespace

WidgetFrame::WidgetFrame() {
    UseUiInFrameDriver();
    driver_ = std::make_unique<FrameDriver>();
    Engine::Tweens::Install();
    Engine::Routines::Install();
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Application, Engine::Action(&ApplicationStep));
}

WidgetFrame::~WidgetFrame() {
    driver_.reset();
}

}  // namespace TestSupport
