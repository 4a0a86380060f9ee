#pragma once
// The kinds of offer the game makes (the numbers are stored and sent as they are).

#include <string>

namespace Game {

enum class OfferType { None = 0, NoAds = 1, Starter = 3, Pro = 4, Triple = 5 };

std::string OfferTypeName(OfferType type);

}  // namespace Game
