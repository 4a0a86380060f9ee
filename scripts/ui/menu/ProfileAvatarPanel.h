#pragma once
// The avatar editor over the profile: a nickname field and a grid of the configured avatars; save
// stores both when the name is fit to use and an avatar is chosen, close forgets the choices.

#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/feature/avatars/AvatarsCfg.h"
#include "scripts/ui/menu/ProfileAvatarBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ProfileAvatarPanel : public Tav::PanelBehaviour {
public:
    static constexpr int NameMaxSize = 16;
    static constexpr int NameMinSize = 2;
    static constexpr const char* NameSymbols = "_";

    AvatarsCfg avatarsCfg;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> saveButton;
    Engine::Weak<Engine::InputField> nameInput;
    Engine::Weak<Engine::GameObject> content;
    Engine::Weak<ProfileAvatarBehaviour> avatarBehaviour;
    std::string currentNickname;
    Engine::Weak<ProfileAvatarBehaviour> currentAvatar;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    static void Show();

    void OnShow(const Tav::ShowData& data) override;
    // A name fit to use and a chosen avatar.
    bool CanSave() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh(const std::string& avatarId);
    void ChangeName(const std::string& input);
    void ChangeAvatar(ProfileAvatarBehaviour* cell);
    void RefreshSaveButton();
    void OnSave();
    void OnCloseButton();
};

}  // namespace Game
