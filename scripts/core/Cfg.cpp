/*
 * Loads the game's configuration records into static optionals and swaps single records for A/B
 * groups. Init reads the dictionary of the current language, then walks the key table in order,
 * gathering problems instead of stopping, and throws one error that lists them all. Replace walks
 * the same table to find a key and puts another file's record in its field. The chapter and
 * language sources are callbacks that other code installs, and Init uses them, so they have to be
 * set before it runs. Until a load succeeds a field is empty, so readers must test it.
 */
#include "scripts/core/Cfg.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "libs/calendar/CalendarData.h"
#include "libs/core/StringUtils.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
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
#include "scripts/scheme/SchemeContext.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/scheme/SupportConfigData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/scheme/WheelData.h"

namespace Game {

// Each optional is allocated once and never freed, so no destructor runs at exit and code running
// late can still read the records. The references never change; loading, replacing and resetting
// only alter what the optional holds.
std::optional<Scheme::AlphabetData>& Cfg::alphabet = *new std::optional<Scheme::AlphabetData>;
std::optional<DictionaryData>& Cfg::dictionary = *new std::optional<DictionaryData>;
std::optional<Scheme::LevelRandomData>& Cfg::levelRandom = *new std::optional<Scheme::LevelRandomData>;
std::optional<Scheme::ExtraDeckData>& Cfg::extraDeck = *new std::optional<Scheme::ExtraDeckData>;
std::optional<Scheme::ProfileData>& Cfg::profile = *new std::optional<Scheme::ProfileData>;
std::optional<Scheme::StarsGiftData>& Cfg::starsGift = *new std::optional<Scheme::StarsGiftData>;
std::optional<Scheme::AdsConfigData>& Cfg::ads = *new std::optional<Scheme::AdsConfigData>;
std::optional<Scheme::DailyGiftData>& Cfg::dailyGift = *new std::optional<Scheme::DailyGiftData>;
std::optional<Scheme::BankConfigData>& Cfg::bank = *new std::optional<Scheme::BankConfigData>;
std::optional<Scheme::StatsConfigData>& Cfg::stats = *new std::optional<Scheme::StatsConfigData>;
std::optional<Scheme::ActiveAbTestsData>& Cfg::activeAbTests = *new std::optional<Scheme::ActiveAbTestsData>;
std::optional<Scheme::AbTestsData>& Cfg::abTests = *new std::optional<Scheme::AbTestsData>;
std::optional<Scheme::FlagsConfigData>& Cfg::flags = *new std::optional<Scheme::FlagsConfigData>;
std::optional<Scheme::LevelReplacementData>& Cfg::replacements =
    *new std::optional<Scheme::LevelReplacementData>;
std::optional<Scheme::AllGoalsData>& Cfg::allGoals = *new std::optional<Scheme::AllGoalsData>;
std::optional<Scheme::LevelGoalsData>& Cfg::levelGoals = *new std::optional<Scheme::LevelGoalsData>;
std::optional<Scheme::ShuffleCardConfig>& Cfg::shuffleCardConfig =
    *new std::optional<Scheme::ShuffleCardConfig>;
std::optional<Scheme::PiggyBankData>& Cfg::piggyBank = *new std::optional<Scheme::PiggyBankData>;
std::optional<Scheme::AdsOfferData>& Cfg::adsOffer = *new std::optional<Scheme::AdsOfferData>;
std::optional<CoinsRewardAppearedData>& Cfg::coinsRewardAppeared =
    *new std::optional<CoinsRewardAppearedData>;
std::optional<Scheme::WheelData>& Cfg::wheel = *new std::optional<Scheme::WheelData>;
std::optional<HintServiceData>& Cfg::hintServiceData = *new std::optional<HintServiceData>;
std::optional<TripleOfferData>& Cfg::tripleOffer = *new std::optional<TripleOfferData>;
std::optional<StarterPackData>& Cfg::starterPack = *new std::optional<StarterPackData>;
std::optional<Scheme::MarathonConfigData>& Cfg::marathon = *new std::optional<Scheme::MarathonConfigData>;
std::optional<Scheme::AvatarsConfigData>& Cfg::avatars = *new std::optional<Scheme::AvatarsConfigData>;
std::optional<Scheme::CalendarData>& Cfg::calendar = *new std::optional<Scheme::CalendarData>;
std::optional<Scheme::SupportConfigData>& Cfg::support = *new std::optional<Scheme::SupportConfigData>;

namespace {

constexpr std::string_view ConfigFolder = "Configs";

// The callbacks Init depends on, kept together so that Reset can drop both with one assignment.
struct Sources {
    Cfg::ChapterSource chapters;
    Cfg::LanguageSource levelEditorLanguage;
};

Sources& Current() {
    // Built at the first call, so a source can be installed during static initialisation whatever
    // the order of the source files. It is never freed, which lets ReplaceLevels hand out a
    // reference into it.
    static Sources& sources = *new Sources;
    return sources;
}

// The 26 keys in the order Init loads them, with whether an A/B group may replace the record.
template <typename Visit>
void ForEachKey(Visit&& visit) {
    // Each call passes a field of another type, so the visitor has to be a generic callable. A new
    // record needs a line here to be loaded, replaced and reset; the key is also its file name
    // under the configuration folder.
    visit("level_random", Cfg::levelRandom, true);
    visit("extra_deck", Cfg::extraDeck, true);
    visit("profile", Cfg::profile, true);
    visit("stars_gift", Cfg::starsGift, true);
    visit("ads", Cfg::ads, true);
    visit("daily_gift", Cfg::dailyGift, true);
    visit("bank", Cfg::bank, true);
    visit("stats", Cfg::stats, true);
    // The false on this key, on "ab_tests" and on "shuffle_card_config" makes Replace pass them
    // over.
    visit("active_ab_tests", Cfg::activeAbTests, false);
    visit("ab_tests", Cfg::abTests, false);
    visit("flags", Cfg::flags, true);
    // Init replaces the levels as soon as this key is loaded, so the keys above are already read
    // at that moment and those below are not. Moving the line changes what the replacement can
    // see.
    visit("replacements", Cfg::replacements, true);
    visit("all_goal_table", Cfg::allGoals, true);
    visit("level_goals", Cfg::levelGoals, true);
    visit("shuffle_card_config", Cfg::shuffleCardConfig, false);
    visit("piggy_bank", Cfg::piggyBank, true);
    visit("ads_offer", Cfg::adsOffer, true);
    visit("coins_reward_appeared", Cfg::coinsRewardAppeared, true);
    visit("wheel", Cfg::wheel, true);
    visit("hint_service", Cfg::hintServiceData, true);
    visit("triple_offer", Cfg::tripleOffer, true);
    visit("starter_pack", Cfg::starterPack, true);
    visit("marathon", Cfg::marathon, true);
    visit("avatars", Cfg::avatars, true);
    visit("calendar", Cfg::calendar, true);
    visit("support", Cfg::support, true);
}

bool ShippedFileExists(const std::string& path) {
    return Engine::Resources::Resolve(path, Engine::Resources::TextExtensions()).has_value();
}

// Collects what is wrong with the shipped files while Init goes on loading the rest.
class Problems {
public:
    void Add(std::string problem) {
        // Logged at once as well, so the problem is on record even if something else ends Init
        // before ThrowIfAny.
        Engine::Log::Error("[Cfg] " + problem);
        problems_.push_back(std::move(problem));
    }

    void ThrowIfAny() const {
        if (problems_.empty()) {
            return;
        }
        // The message has this heading and then one indented line for each problem, in the order
        // they were found.
        std::string message = "[Cfg] The shipped configuration is broken:";
        for (const std::string& problem : problems_) {
            message.append("\n  ").append(problem);
        }
        throw std::runtime_error(message);
    }

private:
    std::vector<std::string> problems_;
};

template <typename T>
std::optional<T> ReadConfig(const std::string& key, const std::string& path, Problems& problems) {
    // Only a JSON error becomes a problem in the list; another kind of exception leaves Init at
    // once, and the later keys are not loaded.
    try {
        return VardixGames::Json::JsonUtils::FromFirebaseOrConfig<T>(key, ConfigFolder);
    } catch (const VardixGames::Json::JsonError& error) {
        problems.Add(path + ": " + error.what());
        return std::nullopt;
    }
}

// What makes a record that was read unfit to serve, if anything.
template <typename T>
std::optional<std::string> UnusableMember(const std::optional<T>& record) {
    // Decided at compile time: a record type without such a check compiles to the plain "nothing
    // wrong" answer. An empty record passes too, since its absence is for the caller to notice.
    if constexpr (VardixGames::Json::NamesUnusableMember<T>) {
        if (record) {
            return record->UnusableMember();
        }
    }
    return std::nullopt;
}

template <typename T>
std::optional<T> LoadConfig(const std::string& key, Problems& problems) {
    const std::string path = std::string(ConfigFolder) + "/" + key;
    // Checked apart from the read, so a missing shipped file fails Init even when the read below
    // still finds a record. Loading goes on either way, to report further problems in the same
    // run.
    if (!ShippedFileExists(path)) {
        problems.Add(path + ": the file is missing");
    }
    std::optional<T> record = ReadConfig<T>(key, path, problems);
    // The unfit record is still returned and stored; it is the problem noted here that makes Init
    // throw.
    if (const std::optional<std::string> member = UnusableMember(record)) {
        problems.Add(path + ": " + *member);
    }
    return record;
}

// The extra-deck and common lists may be left out: their users then search the main list.
std::string LoadOptionalWordList(const std::string& folder, const char* name) {
    // The folder ends in a slash, so the parts join to a path like
    // "Configs/Dictionary/En/deckDictionary".
    const std::string path = folder + name;
    std::optional<std::string> text = Engine::Resources::TryLoadText(path);
    if (!text) {
        Engine::Log::Warning("[Cfg] " + path + ": the file is missing; the main word list serves instead");
    }
    // A missing list and an empty file both give empty text, and neither counts as a problem.
    return text.value_or("");
}

void LoadDictionary(const std::string& lang, Problems& problems) {
    // Cleared before any check, so a refused or missing language leaves no words of the one loaded
    // before.
    Cfg::alphabet.reset();
    Cfg::dictionary.reset();
    // The code becomes part of a path; a value such as "../x" would lead out of the dictionary
    // folder, and its dots and slash fail this test.
    if (!Cfg::IsPlainName(lang)) {
        problems.Add("language code \"" + lang + "\" refused: it is no plain folder name");
        return;
    }
    const std::string folder = std::string(ConfigFolder) + "/Dictionary/" + lang + "/";
    try {
        Cfg::alphabet = VardixGames::Json::JsonUtils::LoadResource<Scheme::AlphabetData>(folder + "alphabet");
        if (!Cfg::alphabet) {
            problems.Add(folder + "alphabet: the file is missing");
        } else {
            Cfg::alphabet->Init();
        }
    } catch (const std::runtime_error& error) {
        // Init may have thrown on an alphabet that was already stored, so the half-prepared one is
        // dropped.
        Cfg::alphabet.reset();
        problems.Add(folder + "alphabet: " + error.what());
    }
    std::optional<std::string> words = Engine::Resources::TryLoadText(folder + "dictionary");
    // Read before the main list is tested, so one run reports all the missing lists.
    const std::string deckWords = LoadOptionalWordList(folder, "deckDictionary");
    const std::string commonWords = LoadOptionalWordList(folder, "commonDictionary");
    if (!words) {
        problems.Add(folder + "dictionary: the file is missing");
        return;
    }
    // The main list has to exist first, as the other two are added to the object built from it.
    Cfg::dictionary.emplace(*words);
    Cfg::dictionary->InitExtraDeckDictionary(deckWords);
    Cfg::dictionary->InitCommonDictionary(commonWords);
}

void ReplaceLevels() {
    // An empty record means its load failed, which is already among the problems, so this only
    // logs and lets Init go on to the other keys.
    if (!Cfg::replacements) {
        Engine::Log::Error("[Cfg] No replacements record: the levels stay as loaded");
        return;
    }
    const Cfg::ChapterSource& source = Current().chapters;
    // The callback looks at the source each time it is called, not once here. When the source's
    // target is gone or was never set, the answer is null.
    Cfg::replacements->ReplaceLevels([&source] { return source.IsAlive() ? source() : nullptr; });
}

std::string Language(bool isLevelEditor) {
    if (!isLevelEditor) {
        return Scheme::SchemeContext::Language();
    }
    const Cfg::LanguageSource& source = Current().levelEditorLanguage;
    // Without a live source the name is empty, which IsPlainName refuses, so Init in the level
    // editor then ends with an error.
    return source.IsAlive() ? source() : std::string();
}

}  // namespace

bool Cfg::IsPlainName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        // Plain range tests keep the result independent of the locale. "pt-BR" and "bank_2" pass;
        // "a.b", "a/b" and names with accented letters do not.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// Throws only after all keys were tried, so the fields that could be loaded are filled even when
// it fails.
void Cfg::Init(bool isLevelEditor) {
    Problems problems;
    // The folder names begin with a capital, so the code "en" looks in "En"; this matters where
    // file names are case-sensitive.
    LoadDictionary(VardixGames::Core::StringUtils::FirstCharToUpper(Language(isLevelEditor)), problems);
    ForEachKey([&problems]<typename T>(const char* key, std::optional<T>& field, bool) {
        // A key that fails to load empties its field, so a second Init keeps no record from the
        // first.
        field = LoadConfig<T>(key, problems);
        // Only one field has this type, so the branch is compiled for the "replacements" key
        // alone.
        if constexpr (std::is_same_v<T, Scheme::LevelReplacementData>) {
            ReplaceLevels();
        }
    });
    problems.ThrowIfAny();
}

void Cfg::Replace(const std::string& src, const std::string& dst) {
    // An empty name on either side means there is nothing to replace and is not logged.
    if (src.empty() || dst.empty()) {
        return;
    }
    // Only the target name is checked, because it goes into a path; the source name is just
    // compared with the table's keys.
    if (!IsPlainName(dst)) {
        Engine::Log::Error("[Cfg] Replace " + src + " refused: \"" + dst +
                           "\" is no plain configuration name");
        return;
    }
    bool done = false;
    ForEachKey([&]<typename T>(const char* key, std::optional<T>& field, bool replaceable) {
        // The walk cannot stop early, so the flag turns the remaining visits into no-ops. A source
        // name that is unknown or not replaceable matches nothing and changes nothing.
        if (done || !replaceable || src != key) {
            return;
        }
        done = true;
        try {
            // The other file is read as the type of the field it replaces: for "bank" and
            // "bank_b", the second must parse as a BankConfigData.
            std::optional<T> record =
                VardixGames::Json::JsonUtils::FromFirebaseOrConfig<T>(dst, ConfigFolder);
            if (const std::optional<std::string> member = UnusableMember(record)) {
                Engine::Log::Error("[Cfg] Replace " + src + " with " + dst + " refused: " + *member);
            } else if (record) {
                // Assigned only after the read and the check succeed, so each failure leaves the
                // current record in use.
                field = std::move(record);
            }
        } catch (const VardixGames::Json::JsonError& error) {
            // Logged and not thrown, unlike in Init: the record already loaded can go on serving.
            Engine::Log::Error("[Cfg] Replace " + src + " with " + dst + ": " + error.what());
        }
    });
}

void Cfg::SetChapterSource(ChapterSource source) {
    Current().chapters = std::move(source);
}

void Cfg::SetLevelEditorLanguageSource(LanguageSource source) {
    Current().levelEditorLanguage = std::move(source);
}

void Cfg::Reset() {
    // Assigned in place, so a reference taken from Current stays valid and now finds an empty
    // source.
    Current() = Sources{};
    alphabet.reset();
    dictionary.reset();
    // The alphabet and the dictionary are not in the key table, which is why they are reset by
    // name above.
    ForEachKey([]<typename T>(const char*, std::optional<T>& field, bool) { field.reset(); });
}

}  // namespace Game
