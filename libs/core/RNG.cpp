#include "libs/core/RNG.h"

#include "libs/core/DefaultRNG.h"

namespace VardixGames::Core {

IRNG& RNG::GetGenerator() {
    static DefaultRNG& shared = *new DefaultRNG;
    return shared;
}

}  // namespace VardixGames::Core
