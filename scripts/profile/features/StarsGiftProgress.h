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
};

}  // namespace Game
