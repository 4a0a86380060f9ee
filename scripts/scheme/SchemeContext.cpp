#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

namespace {
struct Sources {
    SchemeContext::LanguageSource language;
    SchemeContext::FlagSource flags;
    SchemeContext::StarsSource stars;
};
Sources& Current() {
    static Sources& sources = *new Sources;
    return sources;
}
}  // namespace

std::string SchemeContext::Language() {
    const LanguageSource& source = Current().language;
    return source.IsAlive() ? source() : std::string("en");
}

bool SchemeContext::IsFlagSet(std::string_view flag) {
    const FlagSource& source = Current().flags;
    return source.IsAlive() && source(flag);
}

std::int32_t SchemeContext::LevelStars(std::int32_t level) {
    const StarsSource& source = Current().stars;
    return source.IsAlive() ? source(level) : 0;
}

void SchemeContext::SetLanguageSource(LanguageSource source) {
    Current().language = std::move(source);
}

void SchemeContext::SetFlagSource(FlagSource source) {
    Current().flags = std::move(source);
}

void SchemeContext::SetStarsSource(StarsSource source) {
    Current().stars = std::move(source);
}

void SchemeContext::Reset() {
    Current() = Sources{};
}

}  // namespace Scheme
