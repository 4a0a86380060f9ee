/*
 * Makes the hooks object that the profile fills with its callbacks.
 */
#include "scripts/ads/AdsPlayer.h"

namespace Game {

AdsPlayer& AdsPlayer::hooks = *new AdsPlayer;

}  // namespace Game
