/*
 * Turns an avatar name into a picture on the linked raw image, trying the default name when
 * loading fails. avatarName ends up as the name tried last, not necessarily the one asked for.
 */
#include "scripts/ui/menu/Avatar.h"

#include "engine/base/Log.h"
#include "engine/scene/CloneMap.h"
#include "scripts/feature/avatars/AvatarsCfg.h"

namespace Game {

namespace {

std::string PicturePath(const std::string& name) {
    return std::string(AvatarsCfg::PicturesFolder) + name;
}

}  // namespace

void Avatar::SetAvatar(const std::string& newAvatarName) {
    avatarName = newAvatarName.empty() ? DefaultAvatar : newAvatarName;
    auto sprite = AvatarsCfg::LoadPicture(PicturePath(avatarName));
    // A row of a list must not fail over one unknown or unsafe name.
    if (!sprite) {
        // Logged before the name is replaced, so the warning shows the one that failed.
        Engine::Log::Warning("Resource " + PicturePath(avatarName) + " not found!");
        avatarName = DefaultAvatar;
        sprite = AvatarsCfg::LoadPicture(PicturePath(avatarName));
    }
    auto* raw = image.Get();
    if (!raw)
        return;
    raw->SetTexture(sprite ? sprite->GetTexture() : nullptr);
    // The sprite may be part of a larger texture: U0 0.25 and U1 0.5 give a start of 0.25 and a
    // width of 0.25.
    if (sprite)
        raw->SetUvRect(
            {sprite->U0(), sprite->V0(), sprite->U1() - sprite->U0(), sprite->V1() - sprite->V0()});
}

std::unique_ptr<Engine::Component> Avatar::Clone() const {
    return std::make_unique<Avatar>(*this);
}

void Avatar::RemapReferences(const Engine::CloneMap& map) {
    // Until this runs, a fresh clone still refers to the template's image.
    map.Remap(image);
}

}  // namespace Game
