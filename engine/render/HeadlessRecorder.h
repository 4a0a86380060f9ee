#pragma once
// The headless stand-in for drawing: each frame it records what is visible, in draw order, so
// tests can assert what the player would see.

#include <string_view>
#include <vector>

#include "engine/render/DrawRecord.h"

namespace Engine {

class HeadlessRecorder {
public:
    void Record();
    const std::vector<DrawRecord>& LastFrame() const { return records_; }
    // The first record of an object with this name, or null.
    const DrawRecord* Find(std::string_view name) const;

private:
    std::vector<DrawRecord> records_;
};

}  // namespace Engine
