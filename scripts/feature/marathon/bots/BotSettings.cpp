/*
 * Loads the generator's settings from a JSON resource and draws opponents from them. The resource
 * is parsed into records, converted to curves and name lists, and kept in one process-wide slot
 * that Get fills on first use. GetBots hands out indices rather than names or curves; GetName and
 * GetCurve turn them back later, so both sides must see the same lists. Each random choice comes
 * from the generator passed in, except the avatar, which is seeded by the name.
 */
#include "scripts/feature/marathon/bots/BotSettings.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "libs/core/DefaultRNG.h"
#include "libs/core/RNG.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/JsonUtils.h"
#include "scripts/scheme/AvatarsConfigData.h"
#include "scripts/scheme/SchemeContext.h"

namespace Game {

namespace {

using VardixGames::Core::RNG;

struct KeyframeRecord {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    VARDIX_JSON_RECORD(KeyframeRecord, time, value, inTangent, outTangent)
};

struct BotSettingsRecord {
    VardixGames::Json::List<std::vector<KeyframeRecord>> marathonCurves;
    VardixGames::Json::List<std::vector<KeyframeRecord>> timeCurves;
    VardixGames::Json::List<std::string> namesEn;
    VardixGames::Json::List<std::string> namesRu;

    VARDIX_JSON_RECORD(BotSettingsRecord, marathonCurves, timeCurves, namesEn, namesRu)
};

// An absent list counts as an empty one, so a settings file may leave out either kind of curve.
// The order of the file is kept, because opponents refer to time curves by index.
std::vector<Engine::Curve> Curves(const VardixGames::Json::List<std::vector<KeyframeRecord>>& records) {
    std::vector<Engine::Curve> curves;
    for (const std::vector<KeyframeRecord>& keys :
         records.value_or(std::vector<std::vector<KeyframeRecord>>{})) {
        Engine::Curve curve;
        for (const KeyframeRecord& key : keys)
            curve.AddKey({key.time, key.value, key.inTangent, key.outTangent});
        curves.push_back(std::move(curve));
    }
    return curves;
}

// Returned from here, not assigned inside the try: GCC 12 can lose an optional's empty state there.
std::optional<BotSettingsRecord> ReadRecord() {
    try {
        auto record =
            VardixGames::Json::JsonUtils::LoadResource<BotSettingsRecord>(BotSettings::ResourcePath);
        if (!record)
            Engine::Log::Error(std::string("Resource ") + BotSettings::ResourcePath + " not found!");
        return record;
    } catch (const VardixGames::Json::JsonError& error) {
        // Malformed JSON ends like a missing resource, with one logged line and an empty result,
        // so Load needs a single check for both.
        Engine::Log::Error(std::string("[BotSettings] unreadable: ") + error.what());
        return std::nullopt;
    }
}

BotSettings Load() {
    BotSettings settings;
    const std::optional<BotSettingsRecord> record = ReadRecord();
    if (!record)
        return settings;
    settings.marathonCurves = Curves(record->marathonCurves);
    settings.timeCurves = Curves(record->timeCurves);
    settings.namesEn = record->namesEn.value_or(std::vector<std::string>{});
    settings.namesRu = record->namesRu.value_or(std::vector<std::string>{});
    return settings;
}

// Lives for the process (never destroyed at exit); FreshGame resets it.
std::optional<BotSettings>& current = *new std::optional<BotSettings>;

// The list must not be empty: its upper bound would be -1, below the lower one, which std::clamp
// does not allow. Both callers test for that first. With 10 entries, index 12 gives the last and
// -3 the first.
template <typename T>
const T& Clamped(const std::vector<T>& list, std::int32_t index) {
    return list[std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(list.size()) - 1)];
}

}  // namespace

const BotSettings& BotSettings::Get() {
    // A failed load is stored too, as settings with empty lists, so the resource is not read again
    // until Reset.
    if (!current)
        current = Load();
    return *current;
}

void BotSettings::Set(BotSettings settings) {
    current = std::move(settings);
}

// Destroys the stored settings, so a reference obtained from Get, or a curve taken from it, must
// not be kept across this call.
void BotSettings::Reset() {
    current.reset();
}

const std::vector<std::string>& BotSettings::GetNames() const {
    return Scheme::SchemeContext::Language() == "ru" ? namesRu : namesEn;
}

std::vector<BotSettingsData> BotSettings::GetBots(std::int32_t count, bool useDefaultName,
                                                  VardixGames::Core::IRNG& rng) const {
    // Holds the name indices still free. Taking each pick out makes the names distinct without
    // redrawing, so the number of draws depends only on the count and the list's length. Asking
    // for 5 opponents with 3 names ends after 3.
    std::vector<std::int32_t> candidates;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(GetNames().size()); ++i)
        candidates.push_back(i);
    std::vector<std::int32_t> picks;
    while (static_cast<std::int32_t>(picks.size()) < count && !candidates.empty()) {
        const std::int32_t at = rng.IntRange(0, static_cast<std::int32_t>(candidates.size()) - 1);
        picks.push_back(candidates[at]);
        // Erasing keeps the rest in order, which later draws rely on: from 0, 1, 2, 3 a draw of 1
        // takes name 1, and another draw of 1 then takes name 2. Swapping in the last element
        // instead would change the opponents for the same seed.
        candidates.erase(candidates.begin() + at);
    }

    std::vector<BotSettingsData> bots;
    for (std::int32_t pick : picks) {
        BotSettingsData bot;
        // The chance is drawn only when useDefaultName is set, as && stops at false; the flag
        // therefore shifts the draws after it. A name replaced by -1 stays used up, and several
        // opponents may share the default one.
        bot.nameIndex = useDefaultName && rng.FloatRandom() > 0.8f ? -1 : pick;
        bot.curveIndex = RNG::GetRandomElementIndex(timeCurves, &rng);
        bot.crown = -1;
        bots.push_back(bot);
    }
    return bots;
}

std::string BotSettings::GetName(std::int32_t nameIndex) const {
    const std::vector<std::string>& names = GetNames();
    if (nameIndex == -1 || names.empty())
        return defaultName;
    return Clamped(names, nameIndex);
}

const Engine::Curve& BotSettings::GetCurve(std::int32_t curveIndex) const {
    static const Engine::Curve& none = *new Engine::Curve;
    return timeCurves.empty() ? none : Clamped(timeCurves, curveIndex);
}

std::string BotSettings::GetAvatar(const std::string& name) const {
    if (name == defaultName)
        return defaultAvatar;
    const std::vector<std::string> avatars = Scheme::AvatarsConfigData::GetDefaultAvatars();
    // Seeding with the name gives the same picture on each call with nothing stored. Changing the
    // list of built-in avatars can change the picture a name gets.
    auto rng = VardixGames::Core::DefaultRNG::FromSeed(name);
    return RNG::GetRandomElement(avatars, rng.get());
}

}  // namespace Game
