#pragma once
// The player's switches, identity and language (store key "settings").

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/os/SecureRandom.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"

namespace Scheme {

struct ProfileSettingsData {
    bool sound = true;
    bool music = true;
    bool taptic = true;
    VardixGames::Json::NullableString country;
    VardixGames::Json::NullableString language;
    bool debug = false;
    bool adsDisabled = false;
    Engine::DateTime adsPromoStarted;
    VardixGames::Json::NullableString firebaseToken;
    bool logEnabled = false;
    VardixGames::Json::NullableString nickname;
    VardixGames::Json::NullableString avatar;
    VardixGames::Json::NullableString email = std::string();
    VardixGames::Json::NullableString playerId = NewPlayerId();
    Engine::DateTime firstLaunchTimeUtc;
    bool instantReward = false;

    bool operator==(const ProfileSettingsData&) const = default;

    VARDIX_JSON_RECORD(ProfileSettingsData, sound, music, taptic, country, language, debug, adsDisabled,
                       adsPromoStarted, firebaseToken, logEnabled, nickname, avatar, email, playerId,
                       firstLaunchTimeUtc, instantReward)

    // A random (version 4) GUID in its 36-character lower-case form with hyphens.
    static std::string NewPlayerId() {
        std::array<std::byte, 16> bytes;
        Engine::SecureRandom::Fill(bytes);
        bytes[6] = (bytes[6] & std::byte{0x0f}) | std::byte{0x40};
        bytes[8] = (bytes[8] & std::byte{0x3f}) | std::byte{0x80};
        static constexpr char digits[] = "0123456789abcdef";
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10) {
                text += '-';
            }
            const auto value = std::to_integer<unsigned>(bytes[i]);
            text += digits[value >> 4];
            text += digits[value & 0x0f];
        }
        return text;
    }
};

}  // namespace Scheme
