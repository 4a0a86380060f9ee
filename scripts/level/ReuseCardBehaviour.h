#pragma once
// A reuse card: placed on the board several times. While more than one use is left, a tap puts a
// copy on the board and the card itself stays on the field.

#include <cstdint>

#include "engine/scene/Weak.h"
#include "scripts/level/CardBehaviour.h"

namespace Game {

class ReuseCardBehaviour : public CardBehaviour {
public:
    static constexpr unsigned ReuseLetterColour = 0x750C38;
    static constexpr unsigned PlainLetterColour = 0x252037;

    Engine::Weak<Engine::Text> reuseCount;
    Engine::Weak<Engine::GameObject> reuseLabel;
    Engine::Weak<Engine::GameObject> glowOutlineCanvas;
    // How many more times the card can be placed, itself included.
    std::int32_t UseCounter = 1;

    bool IsReuseState() const { return UseCounter > 1; }
    // The card on the field a copy was made from; none on the card itself.
    ReuseCardBehaviour* OriginReuseCard() const { return originReuseCard_.Get(); }

    void RefreshUI();
    // The copy's look on the board; it listens to the board for its outline.
    void SetInputStateUI();
    void RefreshOutline(bool correctWord, bool needDrawExtraCard);
    void DeleteCardCopy();

    void UpdateUI() override;
    void UseCard(bool forced) override;
    void ReturnCard() override;

protected:
    void OnDestroy() override;

private:
    void SetLetterColour(unsigned rgb);

    Engine::Weak<ReuseCardBehaviour> originReuseCard_;
    bool signalFlag_ = false;
};

}  // namespace Game
