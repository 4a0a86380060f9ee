/*
 * Picks the letter set by exact language match, scanning from the front, so an earlier record
 * hides a later duplicate.
 */
#include "scripts/tutorial/tutorials/LanguageData.h"

#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"

namespace Game {

LanguageData::Data LanguageData::GetData() const {
    const std::string language = Profile::settings->GetLanguage();
    for (const Data& data : dataList) {
        if (data.language == language)
            return data;
    }
    return {};
}

}  // namespace Game
