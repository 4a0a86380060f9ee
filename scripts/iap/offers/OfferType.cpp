/*
 * Turns an offer type into readable text.
 */
#include "scripts/iap/offers/OfferType.h"

namespace Game {

std::string OfferTypeName(OfferType type) {
    switch (type) {
        case OfferType::None:
            return "None";
        case OfferType::NoAds:
            return "NoAds";
        case OfferType::Starter:
            return "Starter";
        case OfferType::Pro:
            return "Pro";
        case OfferType::Triple:
            return "Triple";
    }
    // Reached by a number that has no enumerator: 2, for example, comes out as "2".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Game
