#include "scripts/scheme/AvatarsConfigData.h"

namespace Scheme {

std::vector<std::string> AvatarsConfigData::GetDefaultAvatars() {
    return {"avatar_cat",   "avatar_dog",  "avatar_fox",      "avatar_panda",
            "avatar_sloth", "avatar_bird", "avatar_mountain", "avatar_sunflower"};
}

}  // namespace Scheme
