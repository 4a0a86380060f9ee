#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend>& backend = *new std::unique_ptr<AudioBackend>;
    return backend;
}

}  // namespace

AudioBackend& AudioDevice::Backend() {
    auto& current = Current();
    if (!current) {
        auto sdl = std::make_unique<SdlAudioBackend>();
        std::string error;
        if (sdl->Open(error)) {
            current = std::move(sdl);
        } else {
            Log::Warning("[Audio] No audio device (" + error + "); sounds will not be heard");
            current = std::make_unique<NullAudioBackend>();
        }
    }
    return *current;
}

void AudioDevice::UseBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = std::move(backend);
}

NullAudioBackend* AudioDevice::Recorder() {
    return dynamic_cast<NullAudioBackend*>(Current().get());
}

void AudioDevice::Reset() {
    Current().reset();
}

}  // namespace Engine
