#pragma once
// The stars gift's profile module (store key "StarsGift"); the stars gift drives it.

#include <cstdint>
#include <string>

#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileStarsGiftData.h"

namespace Game {

class StarsGiftProgress : public ProfileModule<Scheme::ProfileStarsGiftData> {
public:
    std::string GetModuleName() const override { return "StarsGift"; }

    void SetStars(std::int32_t stars) {
        data->Stars = stars;
        SetDirty();
    }
    // The next stage begins with `stars` carried over.
    void AddIndex(std::int32_t stars) {
        ++data->Index;
        data->Stars = stars;
        SetDirty();
    }
    void Reset() {
        data->WasStartShown = false;
        data->Index = 0;
        data->Stars = 0;
        SetDirty();
    }
    void SetWatched() {
        data->WasStartShown = true;
        SetDirty();
    }
};

}  // namespace Game
