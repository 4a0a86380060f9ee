/*
 * Builds the privacy notice and handles its two buttons. Build assembles the tree while it is
 * inactive, and activating it runs Awake, which connects the buttons. The policy button leads to
 * OpenPrivacyPage, a static method that needs no panel and takes the address from the environment;
 * the confirm button just closes.
 */
#include "scripts/ui/menu/PrivacyPanel.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

}  // namespace

Engine::GameObject* PrivacyPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("PrivacyPanel", parent, {900, 900});
    Engine::GameObject* root = card->Parent();
    // Awake reads both button fields, so activation has to wait until they are set below.
    root->SetActive(false);
    auto* panel = root->AddComponent<PrivacyPanel>();

    W::Header(card, 900, 380, "#privacy_header");
    W::Emoji("Icon", card, {150, 150}, {0, 200}, "\U0001F6E1\uFE0F");
    W::AddLabel(W::Place("Message", card, {780, 200}, {0, 10}), 40, Engine::Color::FromRgb(0x3A2E2A),
                Engine::Color::FromRgb(0xFFF8EC))
        ->SetStartKey("#privacy_text");

    Engine::Button* policy =
        W::PillButton("PrivacyButton", card, {640, 120}, {0, -180}, Engine::Color::FromRgb(0x4A7BD0),
                      Engine::Color::FromRgb(0x2F5AA3));
    W::AddLabel(W::Place("Label", &policy->Object(), {600, 100}, {0, 0}), 46, Engine::Color::White(),
                Engine::Color::FromRgb(0x2F5AA3))
        ->SetStartKey("#settings_privacy");
    panel->privacyButton = policy;
    // The confirm button spans -405 to -275 and the policy button above it -240 to -120, which
    // leaves 35 units between them and 45 to the card's lower edge at -450.
    Engine::Button* confirm =
        W::PillButton("ConfirmButton", card, {640, 130}, {0, -340}, Engine::Color::FromRgb(0x3BA55C),
                      Engine::Color::FromRgb(0x23793E));
    W::AddLabel(W::Place("Label", &confirm->Object(), {600, 110}, {0, 0}), 52, Engine::Color::White(),
                Engine::Color::FromRgb(0x23793E))
        ->SetStartKey("#privacy_confirm_btn");
    panel->confirmButton = confirm;
    root->SetActive(true);
    return root;
}

void PrivacyPanel::OpenPrivacyPage() {
    const char* url = std::getenv(PrivacyUrlVariable);
    // A variable that is set but empty counts as not set, so no empty address is opened.
    if (!url || !*url) {
        Engine::Log::Message(std::string("No privacy policy page is set (") + PrivacyUrlVariable + ")");
        return;
    }
    Application::OpenURL(url);
}

void PrivacyPanel::Awake() {
    if (auto* button = privacyButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &PrivacyPanel::OpenPrivacy));
    if (auto* button = confirmButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &PrivacyPanel::OnConfirm));
}

void PrivacyPanel::OnShow(const Tav::ShowData&) {
    Application::snd().windowOpen.PlayEffect();
}

void PrivacyPanel::OpenPrivacy() {
    Application::snd().tapBtn.PlayEffect();
    OpenPrivacyPage();
}

// Confirming stores nothing here, so whoever shows the panel cannot learn from it that the player
// agreed.
void PrivacyPanel::OnConfirm() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

}  // namespace Game
