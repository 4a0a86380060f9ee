#pragma once
// The card field's five templates with their looks: the plain card, the lock and key cards with
// their symbols in the pair colours, the reuse card with its count, and the shuffler card with
// its letter strip under a clip.

namespace Game {

class CardField;

class SpecialCardViews {
public:
    SpecialCardViews() = delete;

    // The pair colours: pair N takes entry N - 1.
    static constexpr unsigned PairColours[] = {0xE84A5F, 0x3BA55C, 0x4A7BD0, 0xF5A524, 0x9B59B6, 0x1ABC9C};

    // Sets the field's templates for cards `cardSize` wide and high.
    static void Install(CardField& field, float cardSize);
};

}  // namespace Game
