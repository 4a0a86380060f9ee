#pragma once
// A sound decoded into memory (WAV or OGG), shared by every source that plays it.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class AudioBackend;

class AudioClip {
public:
    AudioClip(std::string name, const AudioBackend* owner, std::shared_ptr<void> samples);

    // Decodes the file with the current backend; null (and a log line) when it cannot.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    // The file name without its extension.
    const std::string& Name() const { return name_; }
    // Samples only make sense to the backend that decoded them.
    const AudioBackend* Owner() const { return owner_; }
    void* Samples() const { return samples_.get(); }

private:
    std::string name_;
    const AudioBackend* owner_;
    std::shared_ptr<void> samples_;
};

}  // namespace Engine
