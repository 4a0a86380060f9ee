#include "scripts/scheme/CardData.h"

#include "engine/base/Log.h"
#include "libs/core/StringUtils.h"
#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

namespace {

// The second piece of the code split at "-", read by the framework's int parse.
std::optional<std::int32_t> NumberAfterDash(const std::string& code) {
    std::vector<std::string> pieces = VardixGames::Core::StringUtils::Split(code, "-");
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    return VardixGames::Core::StringUtils::TryParseInt32(pieces[1]);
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
