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

// Only declared here: a user includes the header of each record it reads.
namespace Scheme {
struct AbTestsData;
struct ActiveAbTestsData;
struct AdsConfigData;
struct AdsOfferData;
struct AllGoalsData;
struct AlphabetData;
struct AvatarsConfigData;
struct BankConfigData;
struct CalendarData;
struct ChapterData;
struct DailyGiftData;
struct ExtraDeckData;
struct FlagsConfigData;
struct LevelGoalsData;
struct LevelRandomData;
struct LevelReplacementData;
struct MarathonConfigData;
struct PiggyBankData;
struct ProfileData;
struct ShuffleCardConfig;
struct StarsGiftData;
struct StatsConfigData;
struct SupportConfigData;
struct WheelData;
}  // namespace Scheme

namespace Game {
class DictionaryData;
struct CoinsRewardAppearedData;
struct HintServiceData;
struct StarterPackData;
struct TripleOfferData;
}  // namespace Game

namespace Game {

class Cfg {
public:
    using ChapterSource = Engine::Delegate<std::vector<Scheme::ChapterData>*()>;
    using LanguageSource = Engine::Delegate<std::string()>;

    Cfg() = delete;

    // Null until Init.
    static std::optional<Scheme::AlphabetData>& alphabet;
    static std::optional<DictionaryData>& dictionary;

    static std::optional<Scheme::LevelRandomData>& levelRandom;
    static std::optional<Scheme::ExtraDeckData>& extraDeck;
    static std::optional<Scheme::ProfileData>& profile;
    static std::optional<Scheme::StarsGiftData>& starsGift;
    static std::optional<Scheme::AdsConfigData>& ads;
    static std::optional<Scheme::DailyGiftData>& dailyGift;
    static std::optional<Scheme::BankConfigData>& bank;
    static std::optional<Scheme::StatsConfigData>& stats;
    static std::optional<Scheme::ActiveAbTestsData>& activeAbTests;
    static std::optional<Scheme::AbTestsData>& abTests;
    static std::optional<Scheme::FlagsConfigData>& flags;
    static std::optional<Scheme::LevelReplacementData>& replacements;
    static std::optional<Scheme::AllGoalsData>& allGoals;
    static std::optional<Scheme::LevelGoalsData>& levelGoals;
    static std::optional<Scheme::ShuffleCardConfig>& shuffleCardConfig;
    static std::optional<Scheme::PiggyBankData>& piggyBank;
    static std::optional<Scheme::AdsOfferData>& adsOffer;
    static std::optional<CoinsRewardAppearedData>& coinsRewardAppeared;
    static std::optional<Scheme::WheelData>& wheel;
    static std::optional<HintServiceData>& hintServiceData;
    static std::optional<TripleOfferData>& tripleOffer;
    static std::optional<StarterPackData>& starterPack;
    static std::optional<Scheme::MarathonConfigData>& marathon;
    static std::optional<Scheme::AvatarsConfigData>& avatars;
    static std::optional<Scheme::CalendarData>& calendar;
    static std::optional<Scheme::SupportConfigData>& support;

    // Loads everything for the profile language, or for the level editor's. Every key is
    // loaded even when an earlier one fails; a shipped file that is missing or cannot be read
    // then raises std::runtime_error naming each such file (and member): the build is broken and
    // the game must not start on it. The extra-deck and common word lists are optional: without
    // them the dictionary searches its main list. A remote copy that cannot be read is logged
    // and the shipped one serves.
    static void Init(bool isLevelEditor);

    // Swaps the record of the replaceable key `src` for the one loaded under `dst`; anything
    // else, and a `dst` that loads nothing, leaves the configuration as it is.
    static void Replace(const std::string& src, const std::string& dst);

    // The chapters the level replacements go into (the levels manager's), asked for only when the
    // language has a replacement.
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
