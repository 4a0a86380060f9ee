#include "scripts/scheme/ShuffleGroup.h"

#include "engine/base/Log.h"
#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

std::optional<std::string> ShuffleGroup::GetChars() const {
    std::string language = SchemeContext::Language();
    if (const std::string* letters = Chars ? Chars->find(language) : nullptr) {
        return *letters;
    }
    Engine::Log::Error("[ShuffleGroup] No chars for " + language);
    return std::nullopt;
}

}  // namespace Scheme
