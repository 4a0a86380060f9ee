#include "tests/support/frame/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/app/InputEvent.h"
#include "engine/scene/Scene.h"
#include "tests/support/FreshGame.h"

namespace TestSupport {

namespace {

std::vector<std::function<void()>>& Setups() {
    static std::vector<std::function<void()>> setups;
    return setups;
}

FrameDriver::TextReader& Reader() {
    static FrameDriver::TextReader reader;
    return reader;
}

}  // namespace

FrameDriver::FrameDriver() : backend_(clock_) {
    FreshGame::Reset();
    Engine::Clock::SetSource(&clock_);
    Engine::Host::SetBackend(&backend_);
    for (const auto& setup : Setups())
        setup();
}

FrameDriver::~FrameDriver() {
    FreshGame::Reset();
}

void FrameDriver::AddSetup(const std::function<void()>& setup) {
    Setups().push_back(setup);
}

void FrameDriver::SetTextReader(TextReader reader) {
    Reader() = std::move(reader);
}

void FrameDriver::StepFrame() {
    backend_.WaitForNextFrame(frameTime_);
    Engine::Host::RunFrame();
}

void FrameDriver::StepFrames(int count) {
    for (int i = 0; i < count; ++i)
        StepFrame();
}

void FrameDriver::StepSeconds(double seconds) {
    StepFrames(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9)));
}

bool FrameDriver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        StepFrame();
    }
    return condition();
}

Engine::GameObject* FrameDriver::Find(std::string_view nameOrPath) const {
    return Engine::Scene::Find(nameOrPath);
}

Engine::GameObject* FrameDriver::FindAny(std::string_view nameOrPath) const {
    return Engine::Scene::Find(nameOrPath, true);
}

std::string FrameDriver::TextOf(std::string_view nameOrPath) const {
    Engine::GameObject* object = Find(nameOrPath);
    if (!object) {
        ADD_FAILURE() << "No active object " << nameOrPath;
        return {};
    }
    return TextOf(*object);
}

std::string FrameDriver::TextOf(const Engine::GameObject& object) const {
    if (!Reader()) {
        ADD_FAILURE() << "No text reader is set";
        return {};
    }
    std::vector<const Engine::GameObject*> queue{&object};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (auto text = Reader()(*queue[i]))
            return *text;
        for (Engine::GameObject* child : queue[i]->Children())
            if (child->ActiveInHierarchy())
                queue.push_back(child);  // hidden texts are not seen
    }
    ADD_FAILURE() << "No text on " << object.Path();
    return {};
}

Engine::Vector2 FrameDriver::ScreenCentreOf(const Engine::GameObject& object) {
    auto corners = object.Transform().WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

bool FrameDriver::Tap(std::string_view nameOrPath) {
    Engine::GameObject* object = Find(nameOrPath);
    if (!object) {
        ADD_FAILURE() << "No active object " << nameOrPath << " to tap";
        return false;
    }
    TapAt(ScreenCentreOf(*object));
    return true;
}

void FrameDriver::TapAt(Engine::Vector2 screen) {
    PointerMove(screen);
    PointerDown(screen);
    StepFrame();
    PointerUp(screen);
    StepFrame();
}

void FrameDriver::Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) {
    PointerMove(from);
    PointerDown(from);
    StepFrame();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(from + (to - from) * t);
        StepFrame();
    }
    PointerUp(to);
    StepFrame();
}

void FrameDriver::PressKey(Engine::KeyCode key) {
    backend_.Inject(Engine::InputEvent::KeyDown(key));
    StepFrame();
    backend_.Inject(Engine::InputEvent::KeyUp(key));
    StepFrame();
}

void FrameDriver::HoldKey(Engine::KeyCode key) {
    backend_.Inject(Engine::InputEvent::KeyDown(key));
}

void FrameDriver::ReleaseKey(Engine::KeyCode key) {
    backend_.Inject(Engine::InputEvent::KeyUp(key));
}

void FrameDriver::TypeText(const std::string& utf8) {
    backend_.Inject(Engine::InputEvent::Text(utf8));
    StepFrame();
}

void FrameDriver::PointerDown(Engine::Vector2 screen) {
    backend_.Inject(Engine::InputEvent::PointerDown(screen));
}

void FrameDriver::PointerUp(Engine::Vector2 screen) {
    backend_.Inject(Engine::InputEvent::PointerUp(screen));
}

void FrameDriver::PointerMove(Engine::Vector2 screen) {
    backend_.Inject(Engine::InputEvent::PointerMove(screen));
}

}  // namespace TestSupport
