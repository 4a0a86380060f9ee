#pragma once
// One cell of the avatar editor's grid: the avatar's picture, a frame and a tick while it is the
// chosen one, and a tap that chooses it.

#include <memory>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ProfileAvatarBehaviour : public Engine::Component {
public:
    using ChangeHandler = Engine::Delegate<void(ProfileAvatarBehaviour*)>;

    Engine::Weak<Engine::Image> avatarImage;
    Engine::Weak<Engine::GameObject> selectFrameGo;
    Engine::Weak<Engine::GameObject> selectTickGo;
    Engine::Weak<Engine::Button> button;
    ChangeHandler onAvatarChange;

    ProfileAvatarBehaviour() = default;

    // The cell template under `parent`.
    static ProfileAvatarBehaviour* Build(Engine::GameObject* parent);

    const std::string& AvatarId() const { return avatarId_; }
    void Set(const std::string& id, std::shared_ptr<Engine::Sprite> sprite, ChangeHandler onChange);
    void Refresh(bool selected);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    ProfileAvatarBehaviour(const ProfileAvatarBehaviour& other) = default;
    void OnDestroy() override;

private:
    void OnTap();

    std::string avatarId_;
};

}  // namespace Game
