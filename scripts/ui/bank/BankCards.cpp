/*
 * Assembles the bank's cards from MenuWidgets parts. Each card function starts with a shadowed
 * ground, places icon, title and price button on it, and attaches a behaviour that receives
 * references to the parts to fill in later. No pack data is read here: prices, names and counts
 * arrive when the behaviour's Set is called. Parts that a card does not have are left unset in its
 * behaviour, which skips them.
 */
#include "scripts/ui/bank/BankCards.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "libs/lang/LangText.h"
#include "scripts/ui/bank/BankPackBehaviour.h"
#include "scripts/ui/bank/PiggyBankPackBehaviour.h"
#include "scripts/ui/menu/ItemIcon.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Bank {

namespace {

using W = MenuWidgets;

// Ink and Cream trade places: dark titles get a Cream outline, while the white counts on Cream
// slots get an Ink one.
const Engine::Color Ink = Engine::Color::FromRgb(0x3A2E2A);
const Engine::Color Body = Engine::Color::FromRgb(0xFFF8EC);
const Engine::Color Cream = Engine::Color::FromRgb(0xFFF6E0);
// Positions on a card are measured from its centre, so the edges lie at -500 and 500.
constexpr float CardWidth = 1000;
constexpr const char* OnceKey = "#bank_once";

// The holder itself draws nothing; shadow and ground are its children. The shadow is made first so
// that it lies under the ground, and 10 units lower so that its edge shows. Callers add their
// parts afterwards, which puts them on top.
Engine::GameObject* Card(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size) {
    Engine::GameObject* card = W::Place(name, parent, size, {0, 0});
    Engine::GameObject* shadow = W::Place("Shadow", card, size, {0, -10});
    auto* shade = shadow->AddComponent<Engine::Image>();
    shade->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    shade->SetType(Engine::Image::Type::Sliced);
    shade->SetColor(Engine::Color::Black().WithAlpha(0.35f));
    // Neither image takes raycasts, so a drag that begins on the card's background can reach the
    // scroll view behind it.
    shade->SetRaycastTarget(false);
    auto* ground = W::Place("Ground", card, size, {0, 0})->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(Body);
    ground->SetRaycastTarget(false);
    return card;
}

VardixGames::Lang::LangText* Name(Engine::GameObject* parent, Engine::Vector2 size, Engine::Vector2 position,
                                  int fontSize, Engine::Color color, Engine::Color outline) {
    return W::AddLabel(W::Place("Name", parent, size, position), fontSize, color, outline);
}

void Icon(Engine::GameObject* parent, Engine::Vector2 size, Engine::Vector2 position,
          const std::string& itemId) {
    ItemIcon::Add(*W::Place("Icon", parent, size, position), itemId);
}

// Sets the two parts that the behaviours share; the caller fills in the rest. The button is
// assigned after AddComponent, while BankPackBehaviour::Awake reads it to add the tap listener, so
// a card has to be built under an inactive parent, as BankPanel::Build does.
template <typename Card>
Card* Attach(Engine::GameObject* card, Engine::Button* button, Engine::Text* price) {
    auto* behaviour = card->AddComponent<Card>();
    behaviour->button = button;
    behaviour->price = price;
    return behaviour;
}

}  // namespace

const std::vector<std::string>& BankCards::SlotItems() {
    // Allocated once and never deleted, so the list stays valid even while other static objects
    // are destroyed at exit.
    static const std::vector<std::string>& ids = *new std::vector<std::string>{
        "coins", "wild", "hammer", "finder", "randomizer", "lives", "gold_spin"};
    return ids;
}

// Makes a slot for each item, whether or not a pack gives it; BankPackBehaviour::FillItems later
// hides the unused ones and the layout centres the rest. In the bundle's row, 960 wide, five slots
// of 176 take 5 * 176 + 4 * 12 = 928, so up to five fit.
std::vector<BankPackItem> BankCards::ItemSlots(Engine::GameObject* row, float slotWidth, int fontSize) {
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetSpacing(12);
    // The layout only positions the slots; their width and height stay as given to Place.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The row needs its final height before this call, since the slots and their contents are
    // sized from it.
    const float height = row->Transform().SizeDelta().y;
    std::vector<BankPackItem> slots;
    for (const std::string& id : SlotItems()) {
        Engine::GameObject* slot = W::Place("Slot_" + id, row, {slotWidth, height}, {0, 0});
        auto* ground = slot->AddComponent<Engine::Image>();
        ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(32));
        ground->SetType(Engine::Image::Type::Sliced);
        ground->SetColor(Cream);
        ground->SetRaycastTarget(false);
        // The shares of the height keep icon and count apart. With a height of 220 the icon
        // reaches down to 35.2 - 60.5 = -25.3, and the count below it begins at -68.2 + 37.4 =
        // -30.8.
        Icon(slot, {slotWidth * 0.62f, height * 0.55f}, {0, height * 0.16f}, id);
        Engine::Text* count =
            W::AddText(W::Place("Count", slot, {slotWidth - 8, height * 0.34f}, {0, -height * 0.31f}),
                       fontSize, Engine::Color::White(), Ink);
        slots.push_back({id, slot, count});
    }
    return slots;
}

Engine::Text* BankCards::PriceButton(Engine::GameObject* parent, Engine::Vector2 size,
                                     Engine::Vector2 position, Engine::Button** button) {
    Engine::Button* buy = W::PillButton("BuyButton", parent, size, position, Engine::Color::FromRgb(0x3BA55C),
                                        Engine::Color::FromRgb(0x23793E));
    // The caller may pass null if it needs only the price label.
    if (button)
        *button = buy;
    // The label is inset by 20 at the sides and 12 above and below: a 400 by 120 button gets a 360
    // by 96 label.
    return W::AddText(W::Place("Price", &buy->Object(), {size.x - 40, size.y - 24}, {0, 0}), 52,
                      Engine::Color::White(), Engine::Color::FromRgb(0x23793E));
}

// The label must stay a direct child of the badge: BankPackBehaviour::Set hides the whole badge
// through the label's parent.
Engine::Text* BankCards::BenefitBadge(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::GameObject* badge =
        W::Pill("Benefit", parent, {200, 84}, position, Engine::Color::FromRgb(0xD9534F));
    badge->Transform().SetLocalRotationZ(-8);
    return W::AddText(W::Place("Label", badge, {180, 70}, {0, 0}), 46, Engine::Color::White(),
                      Engine::Color::FromRgb(0xA33A36));
}

BankPackBehaviour* BankCards::Bundle(const std::string& name, Engine::GameObject* parent,
                                     Engine::Color accent) {
    Engine::GameObject* card = Card(name, parent, {CardWidth, 560});
    // The strip ends flush with the card's top: 215 + 130 / 2 = 280, half of the height of 560.
    Engine::GameObject* header = W::Pill("Header", card, {CardWidth, 130}, {0, 215}, accent);
    header->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    VardixGames::Lang::LangText* title =
        Name(header, {CardWidth - 300, 100}, {-40, 0}, 60, Engine::Color::White(),
             Engine::Color::Lerp(accent, Engine::Color::Black(), 0.3f));
    // Created after the header so that it is drawn over the strip's right end.
    Engine::Text* benefit = BenefitBadge(card, {CardWidth / 2 - 120, 240});
    Engine::GameObject* row = W::Place("Items", card, {CardWidth - 40, 220}, {0, 20});
    std::vector<BankPackItem> slots = ItemSlots(row, 176, 44);
    // Shown by BankPackBehaviour::Set only for packs that can be bought once.
    Engine::GameObject* once = W::Pill("CounterLabel", card, {330, 70}, {-280, -190},
                                       Engine::Color::FromRgb(0x4A7BD0).WithAlpha(0.9f));
    W::AddLabel(W::Place("Label", once, {300, 60}, {0, 0}), 34, Engine::Color::White(),
                Engine::Color::FromRgb(0x2F5AA3))
        ->SetStartKey(OnceKey);
    Engine::Button* button = nullptr;
    Engine::Text* price = PriceButton(card, {400, 120}, {230, -190}, &button);
    auto* behaviour = Attach<BankPackBehaviour>(card, button, price);
    behaviour->items = std::move(slots);
    behaviour->nameText = title;
    behaviour->benefitLabel = benefit;
    behaviour->counterLabel = once;
    return behaviour;
}

BankPackBehaviour* BankCards::CoinPack(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* card = Card(name, parent, {CardWidth, 220});
    Icon(card, {150, 150}, {-400, 0}, "coins");
    // This object is both the slot and its count text, so hiding the slot hides the number, while
    // the icon, a separate child of the card, stays.
    Engine::GameObject* slot = W::Place("Slot_coins", card, {330, 90}, {-140, 40});
    Engine::Text* count =
        W::AddText(slot, 64, Engine::Color::FromRgb(0xFFD23F), Engine::Color::FromRgb(0xC77C0E));
    count->SetAlignment(Engine::TextAnchor::MiddleLeft);
    VardixGames::Lang::LangText* title = Name(card, {330, 64}, {-140, -45}, 38, Ink, Cream);
    // The translated label works through a Text on the same object, and the alignment belongs to
    // that Text.
    title->Object().GetComponent<Engine::Text>()->SetAlignment(Engine::TextAnchor::MiddleLeft);
    Engine::Text* benefit = BenefitBadge(card, {390, 100});
    Engine::Button* button = nullptr;
    Engine::Text* price = PriceButton(card, {330, 120}, {300, 0}, &button);
    auto* behaviour = Attach<BankPackBehaviour>(card, button, price);
    behaviour->items = {{"coins", slot, count}};
    behaviour->nameText = title;
    behaviour->benefitLabel = benefit;
    return behaviour;
}

// This card has no item slots, benefit badge or one-time mark, so Set fills in just its price and
// name.
BankPackBehaviour* BankCards::RemoveAds(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* card = Card(name, parent, {CardWidth, 240});
    Icon(card, {170, 170}, {-390, 0}, "removeAds");
    VardixGames::Lang::LangText* title = Name(card, {380, 100}, {-80, 0}, 56, Ink, Cream);
    Engine::Button* button = nullptr;
    Engine::Text* price = PriceButton(card, {330, 120}, {300, 0}, &button);
    auto* behaviour = Attach<BankPackBehaviour>(card, button, price);
    behaviour->nameText = title;
    return behaviour;
}

PiggyBankPackBehaviour* BankCards::Piggy(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* card = Card(name, parent, {CardWidth, 260});
    W::Emoji("Icon", card, {180, 180}, {-390, 0}, "\U0001F437");
    VardixGames::Lang::LangText* title = Name(card, {380, 80}, {-80, 50}, 52, Ink, Cream);
    // Groups the icon and the number. The icon ends at -170 + 35 = -135 and the left-aligned
    // number begins at 40 - 160 = -120, so they stay 15 apart however long the number is.
    Engine::GameObject* saved = W::Place("Coins", card, {420, 80}, {-60, -45});
    Icon(saved, {70, 70}, {-170, 0}, "coins");
    Engine::Text* coins = W::AddText(W::Place("Count", saved, {320, 76}, {40, 0}), 52,
                                     Engine::Color::FromRgb(0xFFD23F), Engine::Color::FromRgb(0xC77C0E));
    coins->SetAlignment(Engine::TextAnchor::MiddleLeft);
    Engine::Button* button = nullptr;
    Engine::Text* price = PriceButton(card, {330, 120}, {300, 0}, &button);
    auto* behaviour = Attach<PiggyBankPackBehaviour>(card, button, price);
    behaviour->nameText = title;
    behaviour->coinsCounter = coins;
    return behaviour;
}

}  // namespace Game::Bank
