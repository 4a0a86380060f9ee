/*
 * Builds the editor's whole object tree in code and wires it together. Small helpers each make one
 * part and store its widgets in the card field or in the controller, so those two are created
 * before the parts that fill them. Coordinates are in a 1080 by 1920 reference space, counted from
 * the top, centre or bottom of the screen. The field is initialised as the last step, when its
 * widgets, trash and card template have been assigned.
 */
#include "scripts/ui/level/leveleditor/LevelEditorScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CornerGradient.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/leveleditor/CardLogicButtonBehaviour.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/ui/level/leveleditor/GeneratorPanelBehaviour.h"
#include "scripts/ui/level/leveleditor/KeyboardBehaviour.h"
#include "scripts/ui/level/leveleditor/LetterKeyBehaviour.h"
#include "scripts/ui/level/leveleditor/LevelConfigPanel.h"
#include "scripts/ui/level/leveleditor/LevelDebugBehaviour.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;
using W = MenuWidgets;

const Color kBackgroundTop = Color::FromRgb(0x3B3F9E);
const Color kBackgroundBottom = Color::FromRgb(0x1B1F5C);
const Color kPanel = Color::FromRgb(0xFFF8EC);
const Color kText = Color::FromRgb(0x3A2E2A);
const Color kPrimary = Color::FromRgb(0xF5A524);
const Color kPrimaryEdge = Color::FromRgb(0xC77C0E);
const Color kSecondary = Color::FromRgb(0x4A7BD0);
const Color kSecondaryEdge = Color::FromRgb(0x2F5AA3);
const Color kDanger = Color::FromRgb(0xD9534F);
const Color kOutline = Color::FromRgb(0xFFD23F);

constexpr Engine::Vector2 kReferenceResolution{1080, 1920};
// The field is laid out at full size and shrunk as a whole: 11 columns of 90 make 990 units, shown
// 742.5 wide, and 13 rows make 1170, shown 877.5 high.
constexpr float kFieldScale = 0.75f;
// The field's centre above the screen's.
constexpr float kFieldRaise = 151;
// The row under the field (trash, deck, the new card's place), below the field's lower edge in the
// field's own units.
constexpr float kUnderFieldRow = 150;
constexpr float kDeckCardScale = 0.6f;

// Both anchors get the same point, so the size stays fixed and the position is an offset from that
// point of the parent. With the anchor {0.5, 1} a y of -75 means 75 units below the parent's top
// edge.
Engine::GameObject* Anchored(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                             Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = W::Place(name, &parent, size, position);
    object->Transform().SetAnchors(anchor, anchor);
    return object;
}

// The text area is taken from the parent, less 12 in width and 8 in height, so the parent needs
// its final size before this call. A parent of 110 by 96 gives a text area of 98 by 88.
Engine::Text* Caption(Engine::GameObject& parent, int size, const std::string& text,
                      Color color = Color::White(), Color outline = kSecondaryEdge) {
    const Engine::Vector2 area = parent.Transform().Size();
    Engine::Text* label =
        W::AddText(W::Place("Label", &parent, {area.x - 12, area.y - 8}, {0, 0}), size, color, outline);
    label->SetText(text);
    return label;
}

// The flag picks face, edge and caption outline together, which keeps the outline in the colour of
// the button's edge.
Engine::Button* ToolButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 size,
                           Engine::Vector2 position, const std::string& text, bool primary = false) {
    Engine::Button* button = W::PillButton(name, &parent, size, position, primary ? kPrimary : kSecondary,
                                           primary ? kPrimaryEdge : kSecondaryEdge);
    Caption(button->Object(), 34, text, Color::White(), primary ? kPrimaryEdge : kSecondaryEdge);
    return button;
}

// The input sits on the pill and writes into a child text that is 15 units narrower on each side,
// which keeps the characters off the rounded ends.
Engine::InputField* LevelInput(Engine::GameObject& bar, Engine::Vector2 position) {
    Engine::GameObject* ground = W::Pill("LevelInput", &bar, {220, 96}, position, Color::White());
    auto* input = ground->AddComponent<Engine::InputField>();
    Engine::Text* text = W::AddText(W::Place("Text", ground, {190, 80}, {0, 0}), 44, kText, Color::White());
    input->SetTextComponent(text);
    input->SetCharacterLimit(6);
    return input;
}

// A card of the editor: the game's card face, its special code above the letter, a tint for the
// selection and the covering, and the outline of the card being edited.
EditorCardBehaviour* EditorCard(Engine::GameObject& parent) {
    auto* object = Engine::GameObject::Create("Card", &parent);
    auto& rt = object->Transform();
    // With the pivot in the lower left corner, a card's position names that corner. A card is 180
    // units wide and high, so it covers two cells of 90 each way.
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({LevelEditorScene::CardSize, LevelEditorScene::CardSize});
    auto* card = object->AddComponent<EditorCardBehaviour>();
    card->raycaster = object->AddComponent<Engine::CanvasGroup>();
    // A clear image draws nothing visible, yet gives the card's root a graphic of the full card
    // size.
    object->AddComponent<Engine::Image>()->SetColor(Color::Clear());

    const float size = LevelEditorScene::CardSize;
    const float inner = size - 6.0f;
    // Siblings draw in the order they are made, so outline and shadow come before the face to stay
    // behind it. The outline is 188 wide and the face 174, which leaves a rim of 7 units once the
    // outline is switched on.
    Engine::GameObject* outline = CardViews::Child("Outline", *object, {size + 8, size + 8});
    CardViews::Rounded(*outline, kOutline, 20);
    outline->SetActive(false);
    card->outline = outline;
    Engine::GameObject* shadow = CardViews::Child("Shadow", *object, {inner, inner}, {0, -4});
    CardViews::Rounded(*shadow, Color::Black().WithAlpha(0.35f), 16);
    Engine::GameObject* face = CardViews::Child("Face", *object, {inner, inner});
    CardViews::Rounded(*face, Color::White(), 16);
    // Both fields point at the same object: one holds its image for colouring, the other the
    // object that carries the texts.
    card->tint = face->GetComponent<Engine::Image>();
    card->face = face;
    // The three texts are children of the face, so hiding the face hides them too. Their places
    // are shares of its size: the special code a third above the centre, the score to the lower
    // right.
    Engine::GameObject* letter = CardViews::Child("Letter", *face, {inner, inner * 0.6f}, {0, -6});
    card->letterText = CardViews::Label(*letter, static_cast<int>(size * 0.45f), kText);
    Engine::GameObject* score =
        CardViews::Child("Score", *face, {inner * 0.4f, inner * 0.3f}, {inner * 0.28f, -inner * 0.33f});
    card->scoreText = CardViews::Label(*score, static_cast<int>(size * 0.18f), Color::FromRgb(0x8A7A6A));
    Engine::GameObject* special =
        CardViews::Child("Special", *face, {inner, inner * 0.3f}, {0, inner * 0.33f});
    card->special = CardViews::Label(*special, static_cast<int>(size * 0.18f), kDanger);
    return card;
}

EditorCardField* Field(Engine::GameObject& root) {
    // Created without a size, which is worked out from the cells further down. The scale applies
    // to the children as well, so offsets inside the field are written in unscaled units.
    Engine::GameObject* object = Anchored("Field", root, {0.5f, 0.5f}, {}, {0, kFieldRaise});
    object->Transform().SetLocalScale({kFieldScale, kFieldScale, 1});
    auto* field = object->AddComponent<EditorCardField>();
    field->cellSize = LevelEditorScene::CellSize;
    field->tileSize = {LevelEditorScene::CellSize, LevelEditorScene::CellSize};
    field->filedSize = {LevelEditorScene::FieldColumns, LevelEditorScene::FieldRows};
    const float width = LevelEditorScene::CellSize * LevelEditorScene::FieldColumns;
    const float height = LevelEditorScene::CellSize * LevelEditorScene::FieldRows;
    object->Transform().SetSizeDelta({width, height});
    auto* ground = object->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(24));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(Color::Black().WithAlpha(0.18f));
    // The ground is only a backdrop, so it must not catch touches.
    ground->SetRaycastTarget(false);
    // The template is a function, so a card is built in code on each call instead of being copied
    // from an object.
    field->cardTemplate = &EditorCard;

    // Below the field: the trash on the left, the new card's place on the right.
    Engine::GameObject* trash =
        W::Pill("Trash", object, {300, 190}, {-width * 0.5f + 150, -height * 0.5f - 190}, kDanger);
    trash->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Caption(*trash, 40, "Trash", Color::White(), Color::FromRgb(0xA33A36));
    // For the field of 990 by 1170 the trash is centred at {-345, -775}: its left edge lines up
    // with the field's and its top lies 95 below the field's lower edge.
    field->trashRt = &trash->Transform();
    // This comes to {385, -735}: half a card and a margin of 20 in from the right edge, and 150
    // below the lower one.
    field->spawnPosition = {width * 0.5f - LevelEditorScene::CardSize * 0.5f - 20,
                            -height * 0.5f - kUnderFieldRow};
    return field;
}

// Offsets count from the bar's centre and leave room for the deck button, which ends at -175 while
// this group starts at -145. The clear button ends at 510, inside the bar's half width of 530.
void LayerControls(Engine::GameObject& bar, EditorCardField& field) {
    field.downLayerButton = ToolButton("LayerDown", bar, {110, 96}, {-90, 0}, "\u25BC");
    Engine::GameObject* label = W::Place("LayerText", &bar, {230, 96}, {85, 0});
    field.layerText = W::AddText(label, 38, Color::White(), kSecondaryEdge);
    field.upLayerButton = ToolButton("LayerUp", bar, {110, 96}, {260, 0}, "\u25B2");
    field.clearButton = W::PillButton("Clear", &bar, {160, 96}, {430, 0}, kDanger, Color::FromRgb(0xA33A36));
    Caption(field.clearButton->Object(), 34, "Clear", Color::White(), Color::FromRgb(0xA33A36));
}

void SpecialBar(Engine::GameObject& root, EditorCardField& field) {
    Engine::GameObject* bar = Anchored("SpecialBar", root, {0.5f, 1}, {1060, 96}, {0, -310});
    auto* layout = bar->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With size control and stretching off, buttons keep the 127 by 92 they are made with and the
    // row is centred as a group. Eight of them with seven gaps of 6 take 1058 of the 1060 units.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    Engine::Button* button =
        W::PillButton("KindButton", bar, {127, 92}, {0, 0}, kPanel, Color::FromRgb(0xC9B99A));
    auto* kind = button->Object().AddComponent<CardLogicButtonBehaviour>();
    kind->button = button;
    // The caption starts out empty; the button's behaviour holds the text and can fill it.
    kind->text = Caption(button->Object(), 20, "", kText, kPanel);
    field.cardLogicButton = kind;
    field.specialRt = bar;
}

KeyboardBehaviour* Keyboard(Engine::GameObject& root, EditorCardField& field) {
    Engine::GameObject* object = Anchored("Keyboard", root, {0.5f, 0}, {1064, 360}, {0, 205});
    // The grid places the keys, so the template's own position does not matter. Nine keys of 112
    // with eight gaps of 6 take 1056 of the 1064 units, and four rows of 84 with three gaps of 8
    // take exactly 360.
    auto* grid = object->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({112, 84});
    grid->SetSpacing({6, 8});
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    auto* keyboard = object->AddComponent<KeyboardBehaviour>();
    keyboard->field = &field;
    Engine::Button* button =
        W::PillButton("KeyTemplate", object, {112, 84}, {0, 0}, kPanel, Color::FromRgb(0xC9B99A));
    auto* key = button->Object().AddComponent<LetterKeyBehaviour>();
    key->button = button;
    key->letter = W::AddText(W::Place("Letter", &button->Object(), {70, 70}, {-10, 2}), 44, kText, kPanel);
    key->score = W::AddText(W::Place("Score", &button->Object(), {36, 30}, {36, -22}), 20,
                            Color::FromRgb(0x8A7A6A), kPanel);
    keyboard->key = key;
    return keyboard;
}

// The deck-algorithm button with its menu opening below it.
void DeckMenu(Engine::GameObject& bar, LevelDebugBehaviour& debug) {
    debug.deckAlgorithmButton = ToolButton("DeckAlgorithm", bar, {330, 96}, {-340, 0}, "deck");
    Engine::GameObject* group = W::Place("DeckAlgorithms", &bar, {330, 0}, {-340, -60});
    group->Transform().SetPivot({0.5f, 1});
    auto* layout = group->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    debug.deckAlgorithmGroup = group;
}

// The extra deck under the field, dealt for the field's level with the algorithm the menu picks.
ExtraDeckBehaviour* ExtraDeck(Engine::GameObject& root, EditorCardField& field) {
    Engine::GameObject* object = Anchored("ExtraDeck", root, {0.5f, 0}, {0, 0}, {0, 505});
    auto* deck = object->AddComponent<ExtraDeckBehaviour>();
    // The deck gets the level by calling this, not by keeping a pointer to it. The weak reference
    // makes the call return null once the field is gone.
    deck->levelSource = [owner = Engine::Weak<EditorCardField>(&field)]() -> const Scheme::LevelData* {
        return owner ? &owner->LevelData() : nullptr;
    };
    deck->deckCardOffset = 4;
    // A deck card is 0.6 of an editor card, 108 units. The two places are points 160 apart, so a
    // card on each leaves a gap of 52.
    const float size = LevelEditorScene::CardSize * kDeckCardScale;
    deck->deckPlaceRt = W::Place("DeckPlace", object, {0, 0}, {-150, 0});
    deck->activePlaceRt = W::Place("ActivePlace", object, {0, 0}, {10, 0});
    // The size is captured by value because the function outlives this call.
    deck->cardBehaviour = [size](Engine::GameObject& parent) {
        DeckCardBehaviour* card = CardViews::Build<DeckCardBehaviour>(parent, size);
        card->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return card;
    };
    return deck;
}

}  // namespace

Engine::GameObject* LevelEditorScene::Build() {
    Engine::GameObject* root = Engine::GameObject::Create("LevelEditor");
    root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceResolution);
    // Halfway between fitting the width and fitting the height, so screens that are not 9 to 16
    // get a blend of both scales.
    scaler->SetMatchWidthOrHeight(0.5f);
    // Stretched anchors and no size of its own make the backdrop fill the canvas. It is made first
    // so the other parts draw over it.
    Engine::GameObject* backdrop = W::Place("Background", root, {}, {});
    backdrop->Transform().SetAnchors({0, 0}, {1, 1});
    backdrop->AddComponent<Engine::Image>()->SetGradient(
        Engine::CornerGradient::Vertical(kBackgroundBottom, kBackgroundTop));

    EditorCardField* field = Field(*root);
    auto* debug = root->AddComponent<LevelDebugBehaviour>();
    debug->field = field;

    Engine::GameObject* tools = Anchored("Tools", *root, {0.5f, 1}, {1060, 110}, {0, -75});
    debug->backwardButton = ToolButton("Backward", *tools, {100, 96}, {-470, 0}, "\u25C0");
    debug->levelInput = LevelInput(*tools, {-300, 0});
    debug->forwardButton = ToolButton("Forward", *tools, {100, 96}, {-130, 0}, "\u25B6");
    debug->langButton = ToolButton("Lang", *tools, {110, 96}, {-10, 0}, "");
    // The button was made with an empty caption. The search includes inactive children and gives
    // the controller that text, where it shows the language code.
    debug->langText = debug->langButton->Object().GetComponentInChildren<Engine::Text>(true);
    debug->configButton = ToolButton("Config", *tools, {200, 96}, {165, 0}, "Config", true);
    debug->generatorButton = ToolButton("Generator", *tools, {220, 96}, {400, 0}, "Generate", true);

    Engine::GameObject* layers = Anchored("Layers", *root, {0.5f, 1}, {1060, 110}, {0, -190});
    DeckMenu(*layers, *debug);
    LayerControls(*layers, *field);
    SpecialBar(*root, *field);
    debug->keyboard = Keyboard(*root, *field);
    debug->extraDeck = ExtraDeck(*root, *field);
    LevelConfigPanel* config = LevelConfigPanel::Build(root, field);
    debug->levelConfigPanel = &config->Object();
    debug->logField = config->logField;
    debug->infoField = config->infoField;
    debug->generatorPanel = &GeneratorPanelBehaviour::Build(root, field)->Object();
    field->Initialize();
    return root;
}

}  // namespace Game
