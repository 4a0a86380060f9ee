// What the windowed smoke programs share: opening and closing the window with the systems that
// draw into it, screenshots, a new player's store and a centred label.

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace SmokeWindow {

// The window behind Host with the UI and render systems installed; null if none could be opened.
std::unique_ptr<Engine::SdlBackend> Open(const Engine::SdlBackend::Options& options);

// Uninstalls the render system, clears the scene and lets the window go.
void Close(std::unique_ptr<Engine::SdlBackend>& backend);

// Whether the last screenshot asked for was written; says so on stderr when not.
bool ScreenshotWritten(const Engine::SdlBackend& backend);
// Draws one frame into the file; whether it was written (said on stderr when not).
bool Screenshot(Engine::SdlBackend& backend, const std::filesystem::path& file);

// Opens the key-value store of a new player: the data folder's store, emptied first.
void OpenNewPlayerStore();

// Frames of the target rate for that long.
void RunSeconds(double seconds);
// Frames until the condition holds, at most that long; whether it held.
bool RunUntil(const std::function<bool()>& condition, double seconds);
// Clicks the button at the scene path, then runs half a second; false (said on stderr) when
// there is none.
bool Tap(const std::string& path);

// A real tap at the screen point, as the pointer gives it, then a moment for the screen to answer.
void TapAt(Engine::Vector2 point);
Engine::Vector2 CentreOf(const Engine::GameObject& object);

// A bold text centred in `object`.
Engine::Text* Label(Engine::GameObject* object, const char* text, int size, Engine::Color color);

}  // namespace SmokeWindow
