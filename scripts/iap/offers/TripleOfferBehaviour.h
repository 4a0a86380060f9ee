#pragma once
// The weekly triple offer's rules: its first cycle from a level on, later cycles on the configured
// weekday once enough days have passed, the alternating price variant of each cycle, and whether
// the running cycle can still be bought.

#include <array>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "scripts/iap/offers/OfferBehaviour.h"
#include "scripts/scheme/TripleOfferData.h"

namespace Game {

class TripleOfferBehaviour : public OfferBehaviour {
public:
    // The pack ids of one price variant.
    struct OfferContentData {
        const char* FirstPackId;
        const char* SecondPackId;
        const char* ThirdPackId;
        const char* AllPackId;
    };
    static constexpr std::array<OfferContentData, 2> contentVariations{{
        {"triple_offer_1", "triple_offer_2", "triple_offer_3", "triple_offer_all"},
        {"expensive_triple_offer_1", "expensive_triple_offer_2", "expensive_triple_offer_3",
         "expensive_triple_offer_all"},
    }};
    // The time of day on the configured weekday from which a cycle may start.
    static inline const Engine::TimeSpan TimeSpanForReset{0, 0, 0};

    OfferType Type() const override { return OfferType::Triple; }
    bool NeedShow() override;
    bool IsAvailable() override;
    Tav::Panel& GetPanel() override;
    void OnShow() override;

    static TripleOfferData Cfg();
    static bool IsCorrectLevelForFirstShow();
    // Starts a cycle unless the next start is still ahead; answers whether it did.
    static bool TryUpdateOfferDate();
    // The variant of the current cycle, 0 or 1 whatever the stored counter holds.
    static int Variant();
    // When the running cycle stops showing: its start + activeSeconds.
    static Engine::DateTime FinishTime();
    // Every pack of both variants is in the bank (one error line for the first missing).
    static bool HasPacks();
};

}  // namespace Game
