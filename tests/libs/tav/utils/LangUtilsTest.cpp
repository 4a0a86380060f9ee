#include "libs/tav/utils/LangUtils.h"

#include <gtest/gtest.h>

#include "engine/app/SystemInfo.h"
#include "tests/support/FreshGame.h"

namespace {

struct LocaleCase {
    const char* locale;
    const char* code;
};

class SystemLanguageTable : public testing::TestWithParam<LocaleCase> {
protected:
    void TearDown() override { TestSupport::FreshGame::Reset(); }
};

TEST_P(SystemLanguageTable, GivesTheGamesCode) {
    Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
    facts.languageCode = Engine::SystemInfo::LanguageCodeOfLocale(GetParam().locale);
    Engine::SystemInfo::Set(facts);
    EXPECT_EQ(Tav::LangUtils::GetLanguageIsoCode(), GetParam().code) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTable,
    testing::Values(LocaleCase{"uk_UA.UTF-8", "ua"}, LocaleCase{"be_BY", "by"}, LocaleCase{"ja_JP", "jp"},
                    LocaleCase{"id_ID", "in"}, LocaleCase{"ru_RU.UTF-8", "ru"}, LocaleCase{"fr", "fr"},
                    LocaleCase{"de_DE", "de"}, LocaleCase{"it_IT", "it"}, LocaleCase{"ko_KR", "ko"},
                    LocaleCase{"pl_PL", "pl"}, LocaleCase{"pt_BR", "pt"}, LocaleCase{"es_ES", "es"},
                    LocaleCase{"en_GB", "en"}, LocaleCase{"nl_NL", "en"}, LocaleCase{"zh_CN", "en"},
                    LocaleCase{"C", "en"}, LocaleCase{"", "en"}));

}  // namespace
