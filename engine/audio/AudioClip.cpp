#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name, const AudioBackend* owner, std::shared_ptr<void> samples)
    : name_(std::move(name)), owner_(owner), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    AudioBackend& backend = AudioDevice::Backend();
    std::string error;
    std::shared_ptr<void> samples = backend.Load(file, error);
    if (!samples) {
        Log::Error("[Audio] Cannot load " + file.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), &backend, std::move(samples));
}

}  // namespace Engine
