/*
 * Builds the full-screen payment form from engine widgets and offers the builder to the resource
 * system under the form's own path. Build makes an inactive root with the canvas, scaler and form
 * component, then lays out the sheet, header, page area, message and e-mail block. On the way it
 * stores the widgets the form works with in the form's fields. The root is returned still
 * inactive.
 */
#include "scripts/ui/yookassa/YookassaBrowserGui.h"

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "libs/ui/TapHandler.h"
#include "libs/yookassa/YookassaForm.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

const Engine::Color BodyText = Engine::Color::FromRgb(0x3A2E2A);
const Engine::Color Body = Engine::Color::FromRgb(0xFFF8EC);
constexpr Engine::Vector2 ReferenceResolution{1080, 1920};
// Above every panel canvas of the same layer.
constexpr int SortingOrder = 1000;

// The tap handler sits on the button's own object, and the form's fields hold that handler, not
// the Button.
VardixGames::UI::TapHandler* Tappable(Engine::Button* button) {
    return button->Object().AddComponent<VardixGames::UI::TapHandler>();
}

// Fills the form's e-mail fields and reads form.colorNormal, so the colours must be set before the
// call.
void BuildEmailBlock(Yookassa::YookassaForm& form, Engine::GameObject* root) {
    Engine::GameObject* block = W::Place("EmailBlock", root, {940, 760}, {0, 100});
    form.emailBlock = block;
    form.emailPromptText = W::AddText(W::Place("Prompt", block, {900, 220}, {0, 250}), 48, BodyText, Body);
    // The border shares its centre with the field below and is 20 units larger each way (832
    // against 812, 144 against 124), which leaves a 10-unit rim showing around it.
    Engine::GameObject* frame = W::Pill("Border", block, {832, 144}, {0, 20}, form.colorNormal);
    form.border = frame->GetComponent<Engine::Image>();
    form.border->SetRaycastTarget(false);
    Engine::GameObject* field = W::Pill("EmailInput", block, {812, 124}, {0, 20}, Engine::Color::White());
    form.emailInput = field->AddComponent<Engine::InputField>();
    Engine::Text* text =
        W::AddText(W::Place("Text", field, {740, 96}, {0, 0}), 48, BodyText, Engine::Color::White());
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // The text box is a child of the field and 72 units narrower, so typed text keeps 36 units
    // clear at each end.
    form.emailInput->SetTextComponent(text);
    Engine::Button* next = W::PillButton("NextButton", block, {520, 150}, {0, -230},
                                         Engine::Color::FromRgb(0x3BA55C), Engine::Color::FromRgb(0x23793E));
    form.emailNextText = W::AddText(W::Place("Label", &next->Object(), {480, 120}, {0, 0}), 60,
                                    Engine::Color::White(), Engine::Color::FromRgb(0x23793E));
    form.nextBtn = Tappable(next);
}

}  // namespace

Engine::GameObject* YookassaBrowserGui::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(Yookassa::YookassaForm::ResourcePath, parent);
    // Inactive while building, so the form wires its widgets once they exist.
    root->SetActive(false);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayerName("Effect");
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(ReferenceResolution);
    // Halfway between fitting the width and fitting the height, for screens of other proportions
    // than the reference.
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* form = root->AddComponent<Yookassa::YookassaForm>();
    // Set before BuildEmailBlock, which paints the border with colorNormal.
    form->colorNormal = Engine::Color::FromRgb(0x4A7BD0);
    form->colorError = Engine::Color::FromRgb(0xD9534F);

    Engine::GameObject* sheet = W::Place("Sheet", root, ReferenceResolution, {0, 0});
    // Corner anchors with a zero size delta stretch the sheet over the whole root, whatever size
    // Place was given.
    sheet->Transform().SetAnchors({0, 0}, {1, 1});
    sheet->Transform().SetSizeDelta({0, 0});
    sheet->AddComponent<Engine::Image>()->SetColor(Body);
    Engine::GameObject* header = W::Place("Header", root, {0, 160}, {0, -80});
    header->Transform().SetAnchors({0, 1}, {1, 1});
    header->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromRgb(0xF5A524));
    W::Emoji("Lock", header, {96, 96}, {0, 0}, "\U0001F512");

    // Stretched anchors make the size a correction: 160 units come off the full height for the
    // header, and the shift of -80 puts that gap at the top. With a height of 1920 the area is
    // 1760 high and starts at the bottom edge.
    Engine::GameObject* view = W::Place("ViewRect", root, {0, -160}, {0, -80});
    view->Transform().SetAnchors({0, 0}, {1, 1});
    form->viewRect = &view->Transform();

    form->message = W::AddText(W::Place("Message", root, {940, 360}, {0, 500}), 48, BodyText, Body);
    BuildEmailBlock(*form, root);

    Engine::Button* close = W::CloseButton(header, {0, 0});
    // Once anchored to the middle of the header's right edge, the position counts from there: 90
    // units inwards.
    close->Object().Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    close->Object().Transform().SetAnchoredPosition({-90, 0});
    form->closeBtn = Tappable(close);
    return root;
}

void YookassaBrowserGui::Register() {
    Engine::Resources::RegisterBuilder(Yookassa::YookassaForm::ResourcePath,
                                       Engine::Resources::Builder(&YookassaBrowserGui::Build));
}

}  // namespace Game
