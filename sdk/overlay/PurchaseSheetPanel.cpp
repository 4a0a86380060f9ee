#include "sdk/overlay/PurchaseSheetPanel.h"

#include "engine/app/Host.h"
#include "engine/scene/Scene.h"
#include "sdk/overlay/OverlayWidgets.h"

namespace Sdk {

PurchaseSheetPanel::~PurchaseSheetPanel() {
    Close();
}

void PurchaseSheetPanel::Show(const StoreProduct& product, const Answer& answer) {
    Close();
    answer_ = answer;
    // A phone leaves the game for the store's sheet: the game hears a pause, and a resume after.
    pausedBySheet_ = !Engine::Host::IsPaused();
    Engine::Host::SetPaused(true);
    Engine::GameObject* canvas = OverlayWidgets::MakeCanvas("SimulatedStore");
    sheet_ = canvas;
    Engine::GameObject* blocker =
        OverlayWidgets::MakeBlocker("PurchaseSheet", canvas, Engine::Color::Black().WithAlpha(0.7f));
    Engine::GameObject* panel = OverlayWidgets::MakePanel("PurchaseSheetPanel", blocker, {0.5f, 0.5f},
                                                          {420, 360}, Engine::Color::FromRgb(0x202830));
    const std::string title =
        product.metadata.localizedTitle.empty() ? product.definition.id : product.metadata.localizedTitle;
    Engine::GameObject* heading = OverlayWidgets::MakePanel("PurchaseSheetHeading", panel, {0.5f, 1},
                                                            {400, 100}, Engine::Color::Clear());
    OverlayWidgets::MakeLabel("PurchaseSheetProduct", heading,
                              title + "\n" + product.metadata.localizedPriceString, 26);
    const struct {
        const char* name;
        const char* caption;
        Engine::Vector2 anchor;
        SheetChoice choice;
    } buttons[] = {
        {"SheetBuy", "Buy", {0.05f, 0.45f}, SheetChoice::Buy},
        {"SheetPayLater", "Pay later", {0.95f, 0.45f}, SheetChoice::PayLater},
        {"SheetDecline", "Decline", {0.05f, 0.1f}, SheetChoice::Decline},
        {"SheetCancel", "Cancel", {0.95f, 0.1f}, SheetChoice::Cancel},
    };
    for (const auto& button : buttons) {
        const SheetChoice choice = button.choice;
        OverlayWidgets::MakeButton(button.name, panel, button.anchor, {180, 70}, button.caption,
                                   [this, choice] { Choose(choice); });
    }
}

void PurchaseSheetPanel::Choose(SheetChoice choice) {
    const Answer answer = answer_;
    Close();
    if (answer.IsAlive())
        answer(choice);
}

void PurchaseSheetPanel::Close() {
    if (sheet_)
        Engine::Scene::Destroy(sheet_.Get());
    sheet_ = {};
    answer_ = {};
    if (pausedBySheet_)
        Engine::Host::SetPaused(false);
    pausedBySheet_ = false;
}

}  // namespace Sdk
