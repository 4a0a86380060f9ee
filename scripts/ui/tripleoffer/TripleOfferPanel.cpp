/*
 * Builds the popup that sells three packs, plus one more pack with a single button, and runs its
 * purchases. Build creates the widgets and leaves weak references and the sprites of both variants
 * on the panel; Start then picks the variant and fills the widgets, using ShowOffer for the packs.
 * A tap on a price goes through Buy to the store, and the outcome comes back separately, as a
 * payment signal that OnPurchase handles. One index chosen in Start selects the colours, the
 * sprites and the pack ids, so those tables have to stay in step.
 */
#include "scripts/ui/tripleoffer/TripleOfferPanel.h"
#include "scripts/ui/tripleoffer/TripleOfferScreens.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/BankPackRules.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/mvp/ElementButtonModel.h"
#include "scripts/ui/mvp/ElementButtonView.h"
#include "scripts/ui/mvp/ElementCounterView.h"
#include "scripts/ui/mvp/ElementSlotsGroupModel.h"
#include "scripts/ui/mvp/ElementSlotsGroupView.h"

namespace Game {

namespace {

using W = MenuWidgets;
// The signal's own handler type: a converted delegate would lose the identity Remove needs.
using PaymentHandler = VardixGames::Core::Signal<VardixGames::IAP::IAPPayment>::Handler;
namespace MVP = UI::MVP;

constexpr float Width = 1000;
constexpr float Height = 1640;
// Also the step between the rows: Build puts them RowHeight + 30 apart, which leaves a gap of 30.
constexpr float RowHeight = 300;
constexpr const char* TitleKey = "#triple_offer_header";
constexpr const char* AllKey = "#triple_offer_all";

// The colours of each variant's look; its pictures are the panel's sprite lists.
struct Look {
    Engine::Color top;
    Engine::Color bottom;
    // Tints the grounds of the first two rows; Start gives the third row a fixed colour instead.
    Engine::Color slots;
};
// Indexed by offerIndex without a range check, like the panel's sprite lists and
// TripleOfferBehaviour::contentVariations. A third variant needs an entry in each of these before
// Variant may return 2.
const Look Looks[] = {
    {Engine::Color::FromRgb(0xF5A524), Engine::Color::FromRgb(0xD9534F), Engine::Color::FromRgb(0xFFF6E0)},
    {Engine::Color::FromRgb(0x8E5BD0), Engine::Color::FromRgb(0x1B1F5C), Engine::Color::FromRgb(0xE8DDF8)},
};

// The image gets no sprite here; that comes later, through the presenter whose view holds it.
// Raycasts are off so that a decoration lying over a button does not take its taps.
Engine::Image* Picture(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                       Engine::Vector2 position) {
    auto* image = W::Place(name, parent, size, position)->AddComponent<Engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Puts view and presenter on the button's own object and links them, so the button can be filled
// through a model. The text may be null, as it is for the close button, whose model sets no text.
MVP::ElementButtonPresenter* ButtonElement(Engine::Button* button, Engine::Text* text) {
    auto* view = button->Object().AddComponent<MVP::ElementButtonView>();
    view->button = button;
    view->text = text;
    auto* presenter = button->Object().AddComponent<MVP::ElementButtonPresenter>();
    presenter->view = view;
    return presenter;
}

// The price label is inset by 30 and 24 from the button's size: a 300 by 120 button gets a 270 by
// 96 label. The label's text stays unset until ShowOffer supplies the price.
MVP::ElementButtonPresenter* PriceButton(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                                         Engine::Vector2 position) {
    Engine::Button* button = W::PillButton(name, parent, size, position, Engine::Color::FromRgb(0x3BA55C),
                                           Engine::Color::FromRgb(0x23793E));
    Engine::Text* price = W::AddText(W::Place("Price", &button->Object(), {size.x - 30, size.y - 24}, {0, 0}),
                                     48, Engine::Color::White(), Engine::Color::FromRgb(0x23793E));
    return ButtonElement(button, price);
}

// One item of a pack: an outline ground when asked for, the item's icon and its count. The
// template stays out of sight under a hidden holder; its copies show.
MVP::ElementCounterPresenter* SlotTemplate(Engine::GameObject* parent) {
    Engine::GameObject* holder = W::Place("Templates", parent, {0, 0}, {0, 0});
    // Hiding the holder rather than the slot leaves the slot's own active flag on, so a copy
    // placed under another parent needs no switching on.
    holder->SetActive(false);
    Engine::GameObject* slot = W::Place("Slot", holder, {150, 200}, {0, 0});
    auto* view = slot->AddComponent<MVP::ElementCounterView>();
    // The size matches the circle of 136 that ItemCounters draws for the ring. The icon shares its
    // centre and is 110 wide, which leaves 13 of the ring free on each side.
    view->backgroundImage = Picture("Outline", slot, {136, 136}, {0, 26});
    view->iconImage = Picture("Icon", slot, {110, 110}, {0, 26});
    view->counterText = W::AddText(W::Place("Count", slot, {150, 60}, {0, -70}), 44, Engine::Color::White(),
                                   Engine::Color::FromRgb(0x3A2E2A));
    auto* presenter = slot->AddComponent<MVP::ElementCounterPresenter>();
    presenter->view = view;
    return presenter;
}

// Makes one pack's row: a sliced ground, a centred strip for the items and the template they are
// copied from. The price button is not part of it; Build adds that to the row afterwards.
MVP::ElementSlotsGroupPresenter* SlotsGroup(const char* name, Engine::GameObject* parent, float y) {
    Engine::GameObject* row = W::Place(name, parent, {Width - 60, RowHeight}, {0, y});
    auto* ground = row->AddComponent<Engine::Image>();
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetRaycastTarget(false);
    // The strip spans x from -450 to 150 within the row, and Build's price button starts at 165,
    // so the two do not overlap. Three slots of 150 with spacing 6 take 462 of its 600.
    Engine::GameObject* slots = W::Place("Slots", row, {600, RowHeight - 40}, {-150, 0});
    auto* layout = slots->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetSpacing(6);
    // The layout only positions the slots. With width or height control on, it would replace the
    // 150 by 200 size that the picture and count offsets inside a slot are made for.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* view = row->AddComponent<MVP::ElementSlotsGroupView>();
    view->parent = slots;
    // The template goes under the row and not under the strip, so the layout group does not count
    // its holder as a slot.
    view->slotTemplate = SlotTemplate(row);
    view->backgroundImage = ground;
    auto* presenter = row->AddComponent<MVP::ElementSlotsGroupPresenter>();
    presenter->view = view;
    return presenter;
}

// Wraps up to two sprites and a text in the model shared by the item slots, the popup's body and
// its decorations. A null sprite or an empty text stands for a part that is not used.
std::shared_ptr<MVP::ElementCounterModel> Counter(std::shared_ptr<Engine::Sprite> background,
                                                  std::shared_ptr<Engine::Sprite> icon,
                                                  std::string text = {}) {
    auto model = std::make_shared<MVP::ElementCounterModel>();
    model->backgroundSprite = std::move(background);
    model->iconSprite = std::move(icon);
    model->counterText = std::move(text);
    return model;
}

// The counters of a pack's items in the pack's order.
std::vector<std::shared_ptr<MVP::ElementCounterModel>> ItemCounters(const Scheme::BankPackData& pack,
                                                                    bool outline) {
    std::vector<std::shared_ptr<MVP::ElementCounterModel>> counters;
    // A pack without an item list gives no counters, which leaves its row without slots.
    if (!pack.items)
        return counters;
    for (const auto& [id, count] : *pack.items) {
        // An id unknown to the items config still gets a counter, without an icon, so the count
        // stays visible and the number of slots matches the pack.
        const ItemsCfg::Item* item = Application::items().GetItemById(id);
        counters.push_back(Counter(outline ? Engine::ShapeSprites::Circle(136) : nullptr,
                                   item ? Engine::Sprites::Emoji(item->image) : nullptr,
                                   VardixGames::Core::StringUtils::ToDelimiterString(count)));
    }
    return counters;
}

}  // namespace

Engine::GameObject* TripleOfferPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("TripleOfferPanel", parent, {Width, Height});
    Engine::GameObject* root = card->Parent();
    // The root stays inactive while the widgets are made and is switched on as the last step, so
    // that Awake and Start run with the fields below already set.
    root->SetActive(false);
    auto* panel = root->AddComponent<TripleOfferPanel>();
    // Each list holds the sprite of variant 0 first and that of variant 1 second, the same order
    // as Looks.
    panel->backgroundSprites = {Engine::ShapeSprites::RoundedRectangle(48),
                                Engine::ShapeSprites::RoundedRectangle(96)};
    panel->environmentLeftSprites = {Engine::Sprites::Emoji("\U0001F381"),
                                     Engine::Sprites::Emoji("\U0001F48E")};
    panel->environmentRightSprites = {Engine::Sprites::Emoji("\u2B50"), Engine::Sprites::Emoji("\U0001F451")};
    panel->slotsGroupSprites = {Engine::ShapeSprites::RoundedRectangle(40),
                                Engine::ShapeSprites::RoundedRectangle(70)};

    // The popup's body is driven as a counter element with only a background, the image that the
    // card already has. Start uses it to swap the sprite by variant.
    auto* body = card->AddComponent<MVP::ElementCounterView>();
    body->backgroundImage = card->GetComponent<Engine::Image>();
    panel->panelPresenter = card->AddComponent<MVP::ElementCounterPresenter>();
    panel->panelPresenter->view = body;

    Engine::GameObject* environment = W::Place("Environment", card, {Width, 260}, {0, Height / 2 - 40});
    // One counter element carries both decorations: its background is the left picture and its
    // icon the right one. The right picture hangs on the card, since its place is at the bottom
    // edge and not in the strip at the top.
    auto* decor = environment->AddComponent<MVP::ElementCounterView>();
    decor->backgroundImage = Picture("Left", environment, {220, 220}, {-Width / 2 + 60, 40});
    decor->iconImage = Picture("Right", card, {160, 160}, {Width / 2 - 40, -Height / 2 - 10});
    panel->environmentPresenter = environment->AddComponent<MVP::ElementCounterPresenter>();
    panel->environmentPresenter->view = decor;

    W::AddLabel(W::Place("Title", card, {Width - 360, 120}, {0, Height / 2 - 110}), 76,
                Engine::Color::White(), Engine::Color::FromRgb(0x1B1F5C))
        ->SetStartKey(TitleKey);
    Engine::GameObject* clock = W::Pill("Timer", card, {380, 90}, {0, Height / 2 - 220},
                                        Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.6f));
    W::Emoji("Icon", clock, {66, 66}, {-140, 0}, "\u23F0");
    auto* countdown = clock->AddComponent<VardixGames::UI::CountdownTimer>();
    countdown->label = W::AddLabel(W::Place("Label", clock, {260, 76}, {30, 0}), 46,
                                   Engine::Color::FromRgb(0xFFD23F), Engine::Color::FromRgb(0x1B1F5C));
    panel->timer = countdown;

    // Centre of the first row: 1640 / 2 - 440 = 380. The next two follow at 380 - 330 = 50 and 380
    // - 660 = -280, so the third ends at -430, above the strip of the fourth pack, which begins at
    // -615.
    const float top = Height / 2 - 440;
    panel->slots1Presenter = SlotsGroup("Offer1", card, top);
    panel->slots2Presenter = SlotsGroup("Offer2", card, top - RowHeight - 30);
    panel->slots3Presenter = SlotsGroup("Offer3", card, top - 2 * (RowHeight + 30));
    panel->button1Presenter =
        PriceButton("BuyButton", &panel->slots1Presenter->Object(), {300, 120}, {315, 0});
    panel->button2Presenter =
        PriceButton("BuyButton", &panel->slots2Presenter->Object(), {300, 120}, {315, 0});
    panel->button3Presenter =
        PriceButton("BuyButton", &panel->slots3Presenter->Object(), {300, 120}, {315, 0});

    Engine::GameObject* all = W::Place("All", card, {Width - 60, 170}, {0, -Height / 2 + 120});
    W::AddLabel(W::Place("Label", all, {360, 120}, {-250, 0}), 52, Engine::Color::White(),
                Engine::Color::FromRgb(0x1B1F5C))
        ->SetStartKey(AllKey);
    panel->buttonAllPresenter = PriceButton("BuyAllButton", all, {440, 150}, {190, 0});
    Engine::Button* close = W::CloseButton(card, {Width / 2 - 70, Height / 2 - 70});
    panel->buttonClosePresenter = ButtonElement(close, nullptr);
    root->SetActive(true);
    return root;
}

void TripleOfferPanel::Awake() {
    // Subscribed once for the panel's life. The signal is static and outlives the panel, so this
    // needs its counterpart in OnDestroy; otherwise a later payment would call into a destroyed
    // object.
    VardixGames::IAP::IAP::onPurchaseSuccess.Add(PaymentHandler::Bind(this, &TripleOfferPanel::OnPurchase));
}

void TripleOfferPanel::OnDestroy() {
    VardixGames::IAP::IAP::onPurchaseSuccess.Remove(
        PaymentHandler::Bind(this, &TripleOfferPanel::OnPurchase));
}

// Fills the popup for the current variant. The index is read once and kept in offerIndex, so the
// colours, sprites and packs belong together even if the variant changes while the popup is open.
// Widgets are reached through weak references, and one that is gone is skipped.
void TripleOfferPanel::Start() {
    offerIndex = TripleOfferBehaviour::Variant();
    const Look& look = Looks[offerIndex];
    if (auto* body = panelPresenter.Get()) {
        body->UpdatePresenter(Counter(backgroundSprites[offerIndex], nullptr));
        if (auto* image = body->view->backgroundImage.Get()) {
            // White keeps the image's own colour from tinting the gradient.
            image->SetColor(Engine::Color::White());
            image->SetGradient(Engine::CornerGradient::Vertical(look.bottom, look.top));
        }
    }
    if (auto* environment = environmentPresenter.Get())
        environment->UpdatePresenter(
            Counter(environmentLeftSprites[offerIndex], environmentRightSprites[offerIndex]));

    const OfferContentData& content = TripleOfferBehaviour::contentVariations[offerIndex];
    ShowOffer(content.FirstPackId, button1Presenter.Get(), slots1Presenter.Get(),
              slotsGroupSprites[offerIndex], false);
    ShowOffer(content.SecondPackId, button2Presenter.Get(), slots2Presenter.Get(),
              slotsGroupSprites[offerIndex], false);
    // The third, best pack stands out: its own ground, its items ringed.
    ShowOffer(content.ThirdPackId, button3Presenter.Get(), slots3Presenter.Get(), nullptr, true);
    // This has to follow ShowOffer, which handed the row a null background. The sprite is set and
    // the image enabled directly, so the ground shows whatever the presenter did with the null.
    if (auto* third = slots3Presenter.Get()) {
        if (auto* ground = third->view->backgroundImage.Get()) {
            ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(40));
            ground->SetEnabled(true);
            ground->SetColor(Engine::Color::FromRgb(0xFFD23F));
        }
    }
    for (auto* row : {slots1Presenter.Get(), slots2Presenter.Get()}) {
        if (auto* ground = row ? row->view->backgroundImage.Get() : nullptr)
            ground->SetColor(look.slots);
    }

    // The button needs a model only for its click action; its view has no text to fill.
    if (auto* close = buttonClosePresenter.Get()) {
        auto model = std::make_shared<MVP::ElementButtonModel>();
        model->onClickAction = Engine::Action::Bind(this, &TripleOfferPanel::CloseOffer);
        close->UpdatePresenter(model);
    }
    // The fourth pack has no row of its own, so only its button is filled.
    ShowOffer(content.AllPackId, buttonAllPresenter.Get(), nullptr, nullptr, false);

    if (auto* countdown = timer.Get()) {
        // The remaining time is measured by the game clock, and provider, text key and completion
        // handler are all in place before Countdown starts.
        countdown->SetProvider(VardixGames::UI::CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
            .SetKeys(VardixGames::Lang::LangKey(TimeLocalizationKey));
        // Registered for one call only: the popup closes when the time runs out, along the same
        // path as the close button.
        countdown->onComplete.Once(Engine::Action::Bind(this, &TripleOfferPanel::CloseOffer));
        countdown->Countdown(TripleOfferBehaviour::FinishTime());
    }
}

// Fills one pack's button and, if given, its row. If the pack id is unknown the button is hidden
// and the row is left as it was. Either widget may be null; the fourth pack passes no row.
void TripleOfferPanel::ShowOffer(const char* packId, MVP::ElementButtonPresenter* button,
                                 MVP::ElementSlotsGroupPresenter* slots,
                                 const std::shared_ptr<Engine::Sprite>& background, bool outline) {
    const Scheme::BankPackData* pack = OffersManager::GetPack(packId);
    if (button) {
        button->Object().SetActive(pack != nullptr);
        if (pack) {
            auto model = std::make_shared<MVP::ElementButtonModel>();
            model->text = VardixGames::IAP::IAP::GetPrice(packId);
            // The handler copies the id into a string of its own and looks the pack up again on
            // the tap, so it holds no pointer into the config. WhileAlive ties it to the panel it
            // captures.
            model->onClickAction = WhileAlive([this, id = std::string(packId)] { Buy(id); });
            button->UpdatePresenter(model);
        }
    }
    if (slots && pack) {
        auto model = std::make_shared<MVP::ElementSlotsGroupModel>();
        model->backgroundSprite = background;
        model->elementCounters = ItemCounters(*pack, outline);
        slots->UpdatePresenter(model);
    }
}

// Only starts the purchase. The popup stays open and unchanged until the payment signal reaches
// OnPurchase, so a purchase that does not succeed leaves the offer on show.
void TripleOfferPanel::Buy(const std::string& packId) {
    Application::snd().tapBtn.PlayEffect();
    if (const Scheme::BankPackData* pack = OffersManager::GetPack(packId))
        IAPManager::BuyProduct(*pack);
}

// Serves both the close button and the end of the countdown, so the tap sound is heard in both
// cases.
void TripleOfferPanel::CloseOffer() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

void TripleOfferPanel::OnPurchase(VardixGames::IAP::IAPPayment payment) {
    const Scheme::BankPackData* pack = Cfg::bank ? Cfg::bank->GetPackData(payment.alias) : nullptr;
    // Without a known pack that has items there is nothing to hand over on screen, so the popup
    // just closes. The check also guards the dereference of the pack's item list further down.
    if (!pack || BankPackRules::ItemCount(*pack) == 0) {
        Close();
        return;
    }
    // The offer is marked as used and saved before the goods are shown, so the mark is already
    // stored if the game ends while the receiving panel is open.
    Profile::payments->data->TripleOfferReady = false;
    Profile::payments->SaveLocal();
    // The popup closes from the receiving panel's callback, and WhileAlive covers the case that it
    // has been destroyed by then.
    GoodsReceivingPanel::Show(*pack->items, WhileAlive([this] { Close(); }), true);
}

// Defined here because this file includes the panel's header; TripleOfferScreens.cpp needs only
// the function's address.
Engine::GameObject* TripleOfferScreens::BuildPanel(Engine::GameObject* parent) {
    return TripleOfferPanel::Build(parent);
}

}  // namespace Game
