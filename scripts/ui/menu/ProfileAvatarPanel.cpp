/*
 * Lets the player edit a nickname and choose an avatar, and writes both to Profile::settings only
 * on save. OnShow picks the starting name and avatar, and Refresh lays out a cell for each common
 * avatar by copying a template. Typing reaches ChangeName and a tap on a cell reaches
 * ChangeAvatar; both update the pending choice and then show or hide the save button through
 * CanSave. The pending choice is held in currentNickname and currentAvatar, which OnSave compares
 * with the stored settings.
 */
#include "scripts/ui/menu/ProfileAvatarPanel.h"

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "libs/core/StringUtils.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/ProfilePanel.h"

namespace Game {

namespace {

using VardixGames::Core::StringUtils;
using W = MenuWidgets;

const Engine::Color BodyText = Engine::Color::FromRgb(0x3A2E2A);
constexpr int GridColumns = 4;
// Cells are 180 wide, so a step of 210 leaves a gap of 30 between neighbours.
constexpr float GridStep = 210;

Engine::InputField* NameField(Engine::GameObject* card) {
    // The border is a pill 12 larger each way, created first so that it lies behind the field and
    // shows as a rim 6 wide.
    W::Pill("NameBorder", card, {772, 132}, {0, 330}, Engine::Color::FromRgb(0x4A7BD0))
        ->GetComponent<Engine::Image>()
        ->SetRaycastTarget(false);
    Engine::GameObject* field = W::Pill("NameInput", card, {760, 120}, {0, 330}, Engine::Color::White());
    auto* input = field->AddComponent<Engine::InputField>();
    Engine::Text* text =
        W::AddText(W::Place("Text", field, {680, 96}, {0, 0}), 52, BodyText, Engine::Color::White());
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    input->SetTextComponent(text);
    return input;
}

}  // namespace

Engine::GameObject* ProfileAvatarPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("ProfileAvatarPanel", parent, {940, 1300});
    Engine::GameObject* root = card->Parent();
    // Inactive while building, so the panel wires its buttons once they exist.
    root->SetActive(false);
    auto* panel = root->AddComponent<ProfileAvatarPanel>();
    panel->avatarsCfg = AvatarsCfg::Default();

    Engine::GameObject* header =
        W::Pill("Header", card, {940, 140}, {0, 580}, Engine::Color::FromRgb(0xF5A524));
    W::AddLabel(W::Place("Title", header, {640, 110}, {0, 0}), 64, Engine::Color::White(),
                Engine::Color::FromRgb(0xC77C0E))
        ->SetStartKey("#profile_avatar_header");
    Engine::Button* close = W::PillButton("CloseButton", card, {110, 110}, {400, 580},
                                          Engine::Color::FromRgb(0xD9534F), Engine::Color::FromRgb(0xA33A36));
    W::AddText(W::Place("Label", &close->Object(), {90, 90}, {0, 0}), 60, Engine::Color::White(),
               Engine::Color::FromRgb(0xA33A36))
        ->SetText("\u2715");
    panel->closeButton = close;

    W::AddLabel(W::Place("NameCaption", card, {760, 60}, {0, 440}), 40, BodyText,
                Engine::Color::FromRgb(0xFFF8EC))
        ->SetStartKey("#profile_name_caption");
    panel->nameInput = NameField(card);

    W::AddLabel(W::Place("AvatarCaption", card, {760, 60}, {0, 200}), 40, BodyText,
                Engine::Color::FromRgb(0xFFF8EC))
        ->SetStartKey("#profile_avatar_caption");
    Engine::GameObject* grid = W::Place("Content", card, {GridStep * GridColumns, GridStep * 2}, {0, -50});
    panel->content = grid;
    // The template sits in the grid itself; Refresh copies it there and then hides it.
    panel->avatarBehaviour = ProfileAvatarBehaviour::Build(grid);

    Engine::Button* save = W::PillButton("SaveButton", card, {520, 150}, {0, -440},
                                         Engine::Color::FromRgb(0x3BA55C), Engine::Color::FromRgb(0x23793E));
    W::AddLabel(W::Place("Label", &save->Object(), {480, 120}, {0, 0}), 60, Engine::Color::White(),
                Engine::Color::FromRgb(0x23793E))
        ->SetStartKey("#profile_avatar_save");
    panel->saveButton = save;
    root->SetActive(true);
    return root;
}

void ProfileAvatarPanel::Show() {
    UI::ProfileAvatarPanel.Show();
}

void ProfileAvatarPanel::Awake() {
    if (auto* button = closeButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &ProfileAvatarPanel::OnCloseButton));
    if (auto* button = saveButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &ProfileAvatarPanel::OnSave));
    if (auto* field = nameInput.Get())
        field->OnValueChanged().AddListener(
            Engine::Delegate<void(const std::string&)>::Bind(this, &ProfileAvatarPanel::ChangeName));
}

// Takes off what Awake added, with the same object and method pairs, since that is how a listener
// is matched.
void ProfileAvatarPanel::OnDestroy() {
    if (auto* button = closeButton.Get())
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &ProfileAvatarPanel::OnCloseButton));
    if (auto* button = saveButton.Get())
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &ProfileAvatarPanel::OnSave));
    if (auto* field = nameInput.Get())
        field->OnValueChanged().RemoveListener(
            Engine::Delegate<void(const std::string&)>::Bind(this, &ProfileAvatarPanel::ChangeName));
}

void ProfileAvatarPanel::OnShow(const Tav::ShowData&) {
    // The name must be set before Refresh, which puts it into the field.
    currentNickname = ProfilePanel::DisplayedNickname();
    std::string avatarId = Profile::settings->data->avatar.value_or("");
    // With no stored avatar the first common one is preselected, so the player can save without
    // tapping a cell.
    if (avatarId.empty() && !avatarsCfg.commonAvatars.empty())
        avatarId = avatarsCfg.commonAvatars.front().id;
    Refresh(avatarId);
}

void ProfileAvatarPanel::Refresh(const std::string& avatarId) {
    // The button stays hidden while the cells are built; ChangeName at the end decides whether it
    // comes back.
    if (auto* button = saveButton.Get())
        button->Object().SetActive(false);
    ProfileAvatarBehaviour* cellTemplate = avatarBehaviour.Get();
    if (cellTemplate && content.Get()) {
        // The template is switched on while it is copied so that the copies come out active, and
        // it is hidden again after the loop.
        cellTemplate->Object().SetActive(true);
        const auto& avatars = avatarsCfg.commonAvatars;
        // Centres the columns on the grid: -210 * 3 / 2 = -315, which puts them at -315, -105, 105
        // and 315.
        float left = -GridStep * (GridColumns - 1) / 2;
        // The integer division rounds the rows up: 5 to 8 avatars give 2 rows and a top of 105,
        // while 4 give one row at 0.
        float top = GridStep * static_cast<float>((avatars.size() + GridColumns - 1) / GridColumns - 1) / 2;
        for (std::size_t i = 0; i < avatars.size(); ++i) {
            ProfileAvatarBehaviour* cell = Engine::Scene::Instantiate(*cellTemplate, content.Get());
            // For i = 5 in a grid of two rows this is column 1, row 1, so the cell lands at (-105,
            // -105).
            cell->Transform().SetAnchoredPosition({left + GridStep * static_cast<float>(i % GridColumns),
                                                   top - GridStep * static_cast<float>(i / GridColumns)});
            cell->Set(avatars[i].id, avatars[i].sprite,
                      ProfileAvatarBehaviour::ChangeHandler::Bind(this, &ProfileAvatarPanel::ChangeAvatar));
            bool selected = avatars[i].id == avatarId;
            cell->Refresh(selected);
            // An id that matches none of the avatars leaves currentAvatar as it was.
            if (selected)
                currentAvatar = cell;
        }
        cellTemplate->Object().SetActive(false);
    }
    // Putting the name in the field runs it through the name check, as typing would.
    ChangeName(currentNickname);
}

void ProfileAvatarPanel::ChangeName(const std::string& input) {
    // Refresh passes currentNickname itself as `input`, so the result goes into a separate string
    // before that member is overwritten.
    std::string cleaned = StringUtils::ClearPlayerNameInput(input, NameMaxSize, NameSymbols);
    if (auto* field = nameInput.Get())
        field->SetTextWithoutNotify(cleaned);
    currentNickname = cleaned;
    RefreshSaveButton();
}

void ProfileAvatarPanel::ChangeAvatar(ProfileAvatarBehaviour* cell) {
    // The old cell is cleared before the new one is marked, so tapping the chosen cell again
    // leaves it marked. A null cell clears the choice, and CanSave then fails.
    if (auto* previous = currentAvatar.Get())
        previous->Refresh(false);
    currentAvatar = cell;
    if (cell)
        cell->Refresh(true);
    RefreshSaveButton();
}

bool ProfileAvatarPanel::CanSave() const {
    const ProfileAvatarBehaviour* cell = currentAvatar.Get();
    // ChangeName has already cut the name to its greatest length and cleaned it, but it may still
    // be too short, so the check is made against the least length.
    return StringUtils::IsPlayerNameCorrect(currentNickname, NameMinSize, NameSymbols) && cell &&
           !cell->AvatarId().empty();
}

void ProfileAvatarPanel::RefreshSaveButton() {
    if (auto* button = saveButton.Get())
        button->Object().SetActive(CanSave());
}

void ProfileAvatarPanel::OnSave() {
    Application::snd().tapBtn.PlayEffect();
    ProfileSettings& settings = *Profile::settings;
    // A missing nickname reads as empty, so the first save stores the name even if the player left
    // it as shown. An unchanged name is not written again.
    if (!currentNickname.empty() && currentNickname != settings.data->nickname.value_or(""))
        settings.SetName(currentNickname);
    const ProfileAvatarBehaviour* cell = currentAvatar.Get();
    // The same holds for the avatar: one preselected by OnShow with nothing stored counts as a
    // change and is written.
    if (cell && !cell->AvatarId().empty() && cell->AvatarId() != settings.data->avatar.value_or(""))
        settings.SetAvatar(cell->AvatarId());
    Close();
}

// Closing this way drops the edits, as nothing has reached the settings yet.
void ProfileAvatarPanel::OnCloseButton() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

}  // namespace Game
