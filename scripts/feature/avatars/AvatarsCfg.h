#pragma once
// The avatars the profile offers: the built-in avatar ids, each with its picture. Pictures live by
// resource path under "UI/Profile/Avatars/" and are colour emoji.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Game {

class AvatarsCfg {
public:
    static constexpr std::string_view PicturesFolder = "UI/Profile/Avatars/";

    struct ProfileAvatarData {
        std::string id;
        std::shared_ptr<Engine::Sprite> sprite;
    };

    std::vector<ProfileAvatarData> commonAvatars;

    // The built-in avatars in their fixed order, with their pictures.
    static AvatarsCfg Default();
    // The picture at a resource path; none for a path outside the folder, a name that is not a
    // plain name, or a name without a picture.
    static std::shared_ptr<Engine::Sprite> LoadPicture(std::string_view path);

    // None for an empty id or one the list lacks.
    std::shared_ptr<Engine::Sprite> GetAvatarSprite(const std::optional<std::string>& id) const;
};

}  // namespace Game
