#pragma once
// The one audio backend in use. By default the SDL2_mixer backend, opened on first use; when
// no device opens (a machine without sound) it falls back to the null backend with one log line.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class NullAudioBackend;

class AudioDevice {
public:
    static AudioBackend& Backend();
    // Headless runs and tests put the null backend here. Clips of the old backend stay silent.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // The current backend when it is the null one, else null.
    static NullAudioBackend* Recorder();
    // Closes the device; the next use opens it again.
    static void Reset();
};

}  // namespace Engine
