#pragma once
// The configuration of a run: the alphabet and word lists of the current language and the 26
// versioned records, each the shipped "Configs/<key>" unless the remote copy has a higher
// version. Everything reads the fields directly; only Init, Replace and the debug tools assign
// them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "libs/calendar/CalendarData.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/scheme/AbTestsData.h"
#include "scripts/scheme/ActiveAbTestsData.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/AvatarsConfigData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/CoinsRewardAppearedData.h"
#include "scripts/scheme/DailyGiftData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/scheme/HintServiceData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/LevelRandomData.h"
#include "scripts/scheme/LevelReplacementData.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/scheme/SupportConfigData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/scheme/WheelData.h"

namespace Game {

class Cfg {
public:
    using ChapterSource = Engine::Delegate<std::vector<Scheme::ChapterData>*()>;
    using LanguageSource = Engine::Delegate<std::string()>;

    Cfg() = delete;

    // Null until Init.
    static inline std::optional<Scheme::AlphabetData> alphabet;
    static inline std::optional<DictionaryData> dictionary;

    static inline std::optional<Scheme::LevelRandomData> levelRandom;
    static inline std::optional<Scheme::ExtraDeckData> extraDeck;
    static inline std::optional<Scheme::ProfileData> profile;
    static inline std::optional<Scheme::StarsGiftData> starsGift;
    static inline std::optional<Scheme::AdsConfigData> ads;
    static inline std::optional<Scheme::DailyGiftData> dailyGift;
    static inline std::optional<Scheme::BankConfigData> bank;
    static inline std::optional<Scheme::StatsConfigData> stats;
    static inline std::optional<Scheme::ActiveAbTestsData> activeAbTests;
    static inline std::optional<Scheme::AbTestsData> abTests;
    static inline std::optional<Scheme::FlagsConfigData> flags;
    static inline std::optional<Scheme::LevelReplacementData> replacements;
    static inline std::optional<Scheme::AllGoalsData> allGoals;
    static inline std::optional<Scheme::LevelGoalsData> levelGoals;
    static inline std::optional<Scheme::ShuffleCardConfig> shuffleCardConfig;
    static inline std::optional<Scheme::PiggyBankData> piggyBank;
    static inline std::optional<Scheme::AdsOfferData> adsOffer;
    static inline std::optional<CoinsRewardAppearedData> coinsRewardAppeared;
    static inline std::optional<Scheme::WheelData> wheel;
    static inline std::optional<HintServiceData> hintServiceData;
    static inline std::optional<TripleOfferData> tripleOffer;
    static inline std::optional<StarterPackData> starterPack;
    static inline std::optional<Scheme::MarathonConfigData> marathon;
    static inline std::optional<Scheme::AvatarsConfigData> avatars;
    static inline std::optional<Scheme::CalendarData> calendar;
    static inline std::optional<Scheme::SupportConfigData> support;

    // Loads everything for the profile language, or for the level editor's. Every key is
    // loaded even when an earlier one fails; a shipped file that is missing or cannot be read
    // then raises std::runtime_error naming each such file (and member): the build is broken and
    // the game must not start on it. A remote copy that cannot be read is logged and the
    // shipped one serves.
    static void Init(bool isLevelEditor);

    // Swaps the record of the replaceable key `src` for the one loaded under `dst`; anything
    // else, and a `dst` that loads nothing, leaves the configuration as it is.
    static void Replace(const std::string& src, const std::string& dst);

    // The chapters the level replacements go into (the levels manager's).
    static void SetChapterSource(ChapterSource source);
    // The language of the level editor, read by Init(true).
    static void SetLevelEditorLanguageSource(LanguageSource source);

    // Every field null and no sources (tests).
    static void Reset();

    // A key or a language code from data becomes part of a resource path: it must be a plain
    // name that stays in its folder.
    static bool IsPlainName(std::string_view name);
};

}  // namespace Game
