/*
 * Builds the booster popup in code and fills it for the booster that opened it. Register ties
 * Build to the panel's resource path, and the static Show passes the booster as the panel's
 * argument to OnShow. OnShow sets the texts, the price and the picture and leaves one of the two
 * green buttons visible. Use and buy both close the popup before they apply the booster, which is
 * held weakly and checked on each click.
 */
#include "scripts/ui/level/boosters/UseBoosterPanel.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/boosters/BoosterBehaviour.h"
#include "scripts/ui/level/boosters/BoosterIcons.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;

const Color kTextColor = Color::FromRgb(0x3A2E2A);
const Color kAccent = Color::FromRgb(0xF5A524);
const Color kAccentEdge = Color::FromRgb(0xC77C0E);
const Color kPositive = Color::FromRgb(0x3BA55C);
const Color kPositiveEdge = Color::FromRgb(0x23793E);

// Use and buy share this size and place, since OnShow shows just one of them at a time.
Engine::Button* GreenButton(const char* name, Engine::GameObject* parent) {
    return MenuWidgets::PillButton(name, parent, {520, 140}, {0, -330}, kPositive, kPositiveEdge);
}

}  // namespace

void UseBoosterPanel::Show(BoosterBehaviour& booster) {
    // OnShow reads argument 0 as a BoosterBehaviour pointer, so the type passed here has to stay
    // the same as the one asked for there.
    UI::UseBoosterPanel.Show({&booster});
}

void UseBoosterPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::UseBoosterPanel.resourcePath,
                                       Engine::Resources::Builder(&UseBoosterPanel::Build));
}

Engine::GameObject* UseBoosterPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = MenuWidgets::Popup("UseBoosterPanel", parent, {880, 920});
    Engine::GameObject* root = card->Parent();
    // Kept off while the tree is built, so that Start runs only after the panel's fields are set.
    // Start skips a missing button, and one set later would never get its listener.
    root->SetActive(false);

    // The strip lies flush with the card's top: 385 + 75 is 460, half of the card's 920. The edge
    // is flush with the strip's bottom in the same way: -69 - 6 is -75.
    Engine::GameObject* strip = MenuWidgets::Pill("HeaderStrip", card, {880, 150}, {0, 385}, kAccent);
    MenuWidgets::Pill("Edge", strip, {880, 12}, {0, -69}, kAccentEdge);
    auto* header = MenuWidgets::AddLabel(MenuWidgets::Place("Header", strip, {700, 120}, {0, 0}), 64,
                                         Color::White(), kAccentEdge);

    std::vector<BoosterIcon> icons;
    // The pictures of all boosters are stacked in one place. Each is stored with its id, by which
    // OnShow picks the one to show.
    for (const auto& [id, emoji] : BoosterIcons::All()) {
        auto* icon = MenuWidgets::Place(std::string("Icon_") + id, card, {260, 260}, {0, 150})
                         ->AddComponent<Engine::Image>();
        icon->SetSprite(Engine::Sprites::Emoji(emoji));
        icon->SetRaycastTarget(false);
        icons.push_back({id, icon});
    }
    auto* body = MenuWidgets::Place("Text", card, {760, 200}, {0, -110});
    auto* description = MenuWidgets::AddLabel(body, 44, kTextColor, Color::FromRgb(0xFFF8EC));

    auto* use = GreenButton("Use", card);
    MenuWidgets::AddLabel(MenuWidgets::Place("Label", &use->Object(), {480, 120}, {0, 0}), 60, Color::White(),
                          kPositiveEdge)
        ->Set("#booster_use_btn")
        .Render();
    auto* buy = GreenButton("Buy", card);
    // Label, coin and price stand side by side within the button's 520: the label from -220 to 0,
    // the coin from 20 to 100, the price from 95 to 245.
    MenuWidgets::AddLabel(MenuWidgets::Place("Label", &buy->Object(), {220, 120}, {-110, 0}), 60,
                          Color::White(), kPositiveEdge)
        ->Set("#booster_buy_btn")
        .Render();
    auto* coin = MenuWidgets::Place("Coin", &buy->Object(), {80, 80}, {60, 0})->AddComponent<Engine::Image>();
    coin->SetSprite(Engine::Sprites::Emoji("\U0001FA99"));
    coin->SetRaycastTarget(false);
    // A plain text, not a language label, since it holds only a number that OnShow writes.
    auto* price = MenuWidgets::AddText(MenuWidgets::Place("Price", &buy->Object(), {150, 120}, {170, 0}), 60,
                                       Color::White(), kPositiveEdge);

    auto* close = MenuWidgets::PillButton("Close", card, {110, 110}, {390, 430}, Color::FromRgb(0xD9534F),
                                          Color::FromRgb(0xA8322E));
    MenuWidgets::AddText(MenuWidgets::Place("Label", &close->Object(), {100, 100}, {0, 0}), 56,
                         Color::White(), Color::FromRgb(0xA8322E))
        ->SetText("\u2716");

    auto* panel = root->AddComponent<UseBoosterPanel>();
    panel->header = header;
    panel->text = description;
    panel->icons = std::move(icons);
    panel->useButton = use;
    panel->buyButton = buy;
    panel->priceText = price;
    panel->closeButton = close;
    root->SetActive(true);
    return root;
}

void UseBoosterPanel::Start() {
    if (closeButton)
        closeButton->OnClick().AddListener(Engine::Action::Bind(this, &UseBoosterPanel::OnClose));
    if (buyButton)
        buyButton->OnClick().AddListener(Engine::Action::Bind(this, &UseBoosterPanel::OnBuy));
    if (useButton)
        useButton->OnClick().AddListener(Engine::Action::Bind(this, &UseBoosterPanel::OnUse));
}

void UseBoosterPanel::OnShow(const Tav::ShowData& data) {
    Tav::PanelBehaviour::OnShow(data);
    auto* const* shown = Tav::ShowArg<BoosterBehaviour*>(data, 0);
    // Either the argument or the pointer in it can be missing; the popup then closes without
    // touching its texts and buttons.
    if (!shown || !*shown) {
        Close();
        return;
    }
    booster = *shown;
    const std::string id = booster->GetId();
    // The id completes the language keys: "wild" gives "#booster_name_wild" here and
    // "#booster_desc_wild" below.
    if (header)
        header->Set(NameKeyPrefix + id).Render();
    if (text)
        text->Set(DescriptionKeyPrefix + id).Render();
    if (priceText)
        priceText->SetText(std::to_string(booster->GetPrice()));
    // Switches the other pictures off as well, so one left from an earlier booster does not stay.
    // An id without a picture leaves the place empty.
    for (const auto& icon : icons)
        if (icon.iconImage)
            icon.iconImage->Object().SetActive(icon.id == id);
    const bool inStock = booster->GetCurrentCount() > 0;
    if (useButton)
        useButton->Object().SetActive(inStock);
    if (buyButton)
        buyButton->Object().SetActive(!inStock);
}

void UseBoosterPanel::OnUse() {
    Application::snd().tapBtn.PlayEffect();
    // Closed first, so the popup is out of the way when the booster starts, as with the hammer,
    // which opens an overlay of its own.
    Close();
    if (booster)
        booster->Apply();
}

void UseBoosterPanel::OnBuy() {
    Application::snd().tapBtn.PlayEffect();
    // When EnsureHasItem answers false the popup stays open and nothing is applied.
    if (!booster || !booster->EnsureHasItem())
        return;
    Close();
    booster->Apply();
}

void UseBoosterPanel::OnClose() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

}  // namespace Game
