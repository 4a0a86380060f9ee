#include "scripts/scheme/AlgorithmSequence.h"

#include <algorithm>

#include "scripts/scheme/SchemeContext.h"

namespace Scheme {

std::string AlgorithmSequence::GetAlgorithmNameFromLevel(std::int32_t level) const {
    const AlgorithmSequenceItem* chosen = nullptr;
    if (items) {
        std::string language = SchemeContext::Language();
        for (const AlgorithmSequenceItem& item : *items) {
            bool forLanguage = item.languages && std::find(item.languages->begin(), item.languages->end(),
                                                           language) != item.languages->end();
            bool inRange = item.levelStart <= level && (item.levelEnd == -1 || level <= item.levelEnd);
            if (forLanguage && inRange && (!chosen || item.levelStart > chosen->levelStart)) {
                chosen = &item;
            }
        }
    }
    // A chosen item without a name has no algorithm to give; the null name stays empty here.
    return chosen ? chosen->algorithmName.value_or("") : DefaultAlgorithmName;
}

}  // namespace Scheme
