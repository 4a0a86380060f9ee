#include "scripts/scheme/CardData.h"

#include <charconv>

#include "engine/base/Log.h"
#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

namespace {

// The number after the first "-", strict decimal int32 (an optional sign, then digits).
std::optional<std::int32_t> NumberAfterDash(const std::string& code) {
    std::size_t dash = code.find('-');
    if (dash == std::string::npos) {
        return std::nullopt;
    }
    std::size_t end = code.find('-', dash + 1);
    std::string_view piece =
        std::string_view(code).substr(dash + 1, end == std::string::npos ? end : end - dash - 1);
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
    }
    std::int32_t number = 0;
    auto result = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    if (piece.empty() || result.ec != std::errc() || result.ptr != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

CardData::Logic CardData::GetLogicType() {
    if (logic_.first == CardLogicType::Unknown) {
        logic_ = ParseLogic(special);
    }
    return logic_;
}

CardData::Logic CardData::ParseLogic(const VardixGames::Json::NullableString& special) {
    const Logic plain{CardLogicType::Default, 0};
    if (!special || special->empty()) {
        return plain;
    }
    const std::string& code = *special;
    auto numbered = [&](CardLogicType type, const char* flag) -> Logic {
        if (SchemeContext::IsFlagSet(flag)) {
            return plain;
        }
        std::optional<std::int32_t> number = NumberAfterDash(code);
        if (!number) {
            // A malformed level: the card plays as a plain letter rather than stopping the level.
            Engine::Log::Error("[CardData] Malformed special card code " + code);
            return plain;
        }
        return {type, *number};
    };
    auto simple = [&](CardLogicType type, const char* flag) -> Logic {
        return SchemeContext::IsFlagSet(flag) ? plain : Logic{type, 0};
    };
    switch (code.front()) {
        case 'w':
            return simple(CardLogicType::Wild, "wildCardsDisabled");
        case 'l':
            return numbered(CardLogicType::Lock, "lockCardsDisabled");
        case 'k':
            return numbered(CardLogicType::Key, "lockCardsDisabled");
        case 'r':
            return numbered(CardLogicType::Reuse, "reuseCardsDisabled");
        case 's':
            return simple(CardLogicType::Shuffler, "shufflerCardsDisabled");
        case 'm':
            return simple(CardLogicType::Multiplier, "multiplierCardsDisabled");
        default:
            return plain;
    }
}

VardixGames::Json::NullableString CardData::GetLogicType(CardLogicType logicType, std::int32_t data) {
    switch (logicType) {
        case CardLogicType::Wild:
            return "w";
        case CardLogicType::Lock:
            return "l-" + std::to_string(data);
        case CardLogicType::Key:
            return "k-" + std::to_string(data);
        case CardLogicType::Reuse:
            return "r-" + std::to_string(data);
        case CardLogicType::Shuffler:
            return "s";
        case CardLogicType::Multiplier:
            return "m";
        default:
            return std::nullopt;
    }
}

}  // namespace Scheme
