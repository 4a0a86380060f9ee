#pragma once
// A small picture of an avatar by its name, for the profile and the players' rows of the score
// lists. An empty name shows the cat; a name without a picture shows the cat too, with a log line.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RawImage.h"

namespace Game {

class Avatar : public Engine::Component {
public:
    static constexpr const char* DefaultAvatar = "avatar_cat";

    Engine::Weak<Engine::RawImage> image;
    std::string avatarName;

    void SetAvatar(const std::string& newAvatarName);

    // Rows of score lists are cloned from a template.
    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Game
