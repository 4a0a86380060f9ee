/*
 * Pairs each default avatar id with an emoji sprite and answers sprite lookups by id from that
 * list. Default puts the folder in front of an id, and LoadPicture takes it off again before
 * searching the fixed emoji table.
 */
#include "scripts/feature/avatars/AvatarsCfg.h"

#include <map>

#include "engine/ui/Sprites.h"
#include "scripts/scheme/AvatarsConfigData.h"

namespace Game {

namespace {

const std::map<std::string, std::string, std::less<>>& Pictures() {
    static const auto& pictures = *new std::map<std::string, std::string, std::less<>>{
        {"avatar_cat", "\U0001F431"},
        {"avatar_dog", "\U0001F436"},
        {"avatar_fox", "\U0001F98A"},
        {"avatar_panda", "\U0001F43C"},
        {"avatar_sloth", "\U0001F9A5"},
        {"avatar_bird", "\U0001F426"},
        {"avatar_mountain", "\U0001F3D4\uFE0F"},
        {"avatar_sunflower", "\U0001F33B"},
    };
    return pictures;
}

}  // namespace

AvatarsCfg AvatarsCfg::Default() {
    AvatarsCfg cfg;
    // An id without an emoji still gets its row, with a null sprite.
    for (const std::string& id : Scheme::AvatarsConfigData::GetDefaultAvatars())
        cfg.commonAvatars.push_back({id, LoadPicture(std::string(PicturesFolder) + id)});
    return cfg;
}

std::shared_ptr<Engine::Sprite> AvatarsCfg::LoadPicture(std::string_view path) {
    // Must come before the substr, which throws when the path is shorter than the folder.
    if (!path.starts_with(PicturesFolder))
        return nullptr;
    // "UI/Profile/Avatars/avatar_cat" leaves "avatar_cat"; a deeper path keeps a slash and so
    // matches no key.
    std::string_view name = path.substr(PicturesFolder.size());
    auto found = Pictures().find(name);
    return found == Pictures().end() ? nullptr : Engine::Sprites::Emoji(found->second);
}

std::shared_ptr<Engine::Sprite> AvatarsCfg::GetAvatarSprite(const std::optional<std::string>& id) const {
    if (!id || id->empty())
        return nullptr;
    for (const ProfileAvatarData& avatar : commonAvatars) {
        if (avatar.id == *id)
            return avatar.sprite;
    }
    return nullptr;
}

}  // namespace Game
