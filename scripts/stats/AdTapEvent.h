#pragma once
// Statistics event: the player tapped an ad.

#include <string>

#include "scripts/stats/AdEvent.h"

namespace Tav {

class AdTapEvent : public AdEvent {
public:
    std::string GetName() const override { return "ad_tap"; }
};

}  // namespace Tav
