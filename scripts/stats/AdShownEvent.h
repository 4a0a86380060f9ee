#pragma once
// Statistics event: an ad was shown.

#include <string>

#include "scripts/stats/AdEvent.h"

namespace Tav {

class AdShownEvent : public AdEvent {
public:
    std::string GetName() const override { return "ad_shown"; }
};

}  // namespace Tav
