#include "scripts/ui/level/specialcards/SpecialCardViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "scripts/level/CardField.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/KeyLockSpecialBehaviour.h"
#include "scripts/level/LockCardBehaviour.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "scripts/level/ShuffleCardBehaviour.h"
#include "scripts/ui/level/specialcards/CardViews.h"

namespace Game {

namespace {

const Engine::Color kLabel = Engine::Color::FromRgb(0x750C38);

// The symbol badge in the card's upper-left corner: a disc in the pair colour with the emoji on it.
template <typename T>
T* WithSymbol(T* card, float size, const char* emoji) {
    auto& face = *card->face;
    const float badge = size * 0.36f;
    auto* symbol = CardViews::Child("Symbol", face, {badge, badge}, {-size * 0.3f, size * 0.3f});
    auto* special = symbol->template AddComponent<KeyLockSpecialBehaviour>();
    auto* disc = symbol->template AddComponent<Engine::Image>();
    disc->SetSprite(Engine::ShapeSprites::Circle(64));
    disc->SetRaycastTarget(false);
    special->mainImage = disc;
    auto* front = CardViews::Child("Icon", *symbol, {badge * 0.75f, badge * 0.75f});
    auto* icon = front->template AddComponent<Engine::Image>();
    icon->SetSprite(Engine::Sprites::Emoji(emoji));
    icon->SetRaycastTarget(false);
    special->frontImage = icon;
    for (unsigned rgb : SpecialCardViews::PairColours)
        special->Colors.push_back(Engine::Color::FromRgb(rgb));
    card->specialBehaviour = special;
    return card;
}

ReuseCardBehaviour* WithCount(ReuseCardBehaviour* card, float size) {
    auto& face = *card->face;
    auto* label =
        CardViews::Child("ReuseLabel", face, {size * 0.42f, size * 0.24f}, {-size * 0.24f, size * 0.33f});
    CardViews::Rounded(*label, kLabel, 12);
    card->reuseLabel = label;
    auto* count =
        CardViews::Child("ReuseCount", face, {size * 0.42f, size * 0.24f}, {-size * 0.24f, size * 0.33f});
    card->reuseCount = CardViews::Label(*count, static_cast<int>(size * 0.17f), Engine::Color::White());
    auto* outline = CardViews::Child("Outline", *card->flying, {size + 6.0f, size + 6.0f});
    outline->SetAsFirstSibling();
    CardViews::Rounded(*outline, Engine::Color::FromRgb(0xD9534F), 18);
    outline->SetActive(false);
    card->glowOutlineCanvas = outline;
    return card;
}

// The letter moves into a clip one strip step high, so only the letter in the window shows while
// the strip rolls through it.
ShuffleCardBehaviour* WithStrip(ShuffleCardBehaviour* card, float size) {
    auto& face = *card->face;
    auto* clip = CardViews::Child("Clip", face, {size - 6.0f, ShuffleCardBehaviour::StripStep}, {0, 4});
    CardViews::Rounded(*clip, Engine::Color::White(), 16);
    auto* mask = clip->AddComponent<Engine::Mask>();
    mask->SetShape(Engine::Mask::Shape::RoundedRectangle);
    mask->SetShowMaskGraphic(false);
    auto* strip = CardViews::Child("Strip", *clip, {size, size});
    card->letterText->Object().SetParent(strip, false);
    card->letterText->Transform().SetAnchoredPosition({0, 0});
    return card;
}

}  // namespace

void SpecialCardViews::Install(CardField& field, float size) {
    field.plainCard = [size](Engine::GameObject& parent) -> CardBehaviour* {
        return CardViews::Build<CardBehaviour>(parent, size);
    };
    field.lockCard = [size](Engine::GameObject& parent) -> CardBehaviour* {
        return WithSymbol(CardViews::Build<LockCardBehaviour>(parent, size), size, "\U0001F512");
    };
    field.keyCard = [size](Engine::GameObject& parent) -> CardBehaviour* {
        return WithSymbol(CardViews::Build<KeyCardBehaviour>(parent, size), size, "\U0001F511");
    };
    field.reuseCard = [size](Engine::GameObject& parent) -> CardBehaviour* {
        return WithCount(CardViews::Build<ReuseCardBehaviour>(parent, size), size);
    };
    field.shuffleCard = [size](Engine::GameObject& parent) -> CardBehaviour* {
        return WithStrip(CardViews::Build<ShuffleCardBehaviour>(parent, size), size);
    };
}

}  // namespace Game
