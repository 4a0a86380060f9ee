#pragma once
// The game's feature flags: one set, made from the shipped "Configs/FlagsSettings" on first use,
// and one property per flag the game reads.

#include "libs/ab/FlagsData.h"

namespace Game {

class Flags {
public:
    static constexpr const char* ResourcePath = "Configs/FlagsSettings";

    Flags() = delete;

    // On first use the set is loaded, and the records' card rules start reading it.
    static VardixGames::AB::FlagsData& data();

    static bool wildCardsDisabled() { return Get("wildCardsDisabled"); }
    static void wildCardsDisabled(bool value) { data().Set("wildCardsDisabled", value); }
    static bool lockCardsDisabled() { return Get("lockCardsDisabled"); }
    static void lockCardsDisabled(bool value) { data().Set("lockCardsDisabled", value); }
    static bool reuseCardsDisabled() { return Get("reuseCardsDisabled"); }
    static void reuseCardsDisabled(bool value) { data().Set("reuseCardsDisabled", value); }
    static bool shufflerCardsDisabled() { return Get("shufflerCardsDisabled"); }
    static void shufflerCardsDisabled(bool value) { data().Set("shufflerCardsDisabled", value); }
    static bool multiplierCardsDisabled() { return Get("multiplierCardsDisabled"); }
    static void multiplierCardsDisabled(bool value) { data().Set("multiplierCardsDisabled", value); }
    static bool hardLevelsUI() { return Get("hardLevelsUI"); }
    static void hardLevelsUI(bool value) { data().Set("hardLevelsUI", value); }
    static bool paidHint() { return Get("paidHint"); }
    static void paidHint(bool value) { data().Set("paidHint", value); }

    // Forgets the set, so the next use loads the shipped one again (tests).
    static void Reset();

private:
    static bool Get(const char* name) { return data().HasFlag(name); }
};

}  // namespace Game
