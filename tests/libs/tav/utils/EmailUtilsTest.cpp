#include "libs/tav/utils/EmailUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tav::EmailUtils;

struct EmailCase {
    const char* email;
    bool valid;
};

class EmailTable : public testing::TestWithParam<EmailCase> {};

TEST_P(EmailTable, IsValidEmail) {
    EXPECT_EQ(EmailUtils::IsValidEmail(GetParam().email), GetParam().valid) << "[" << GetParam().email << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, EmailTable,
    testing::Values(EmailCase{"a@b.c", true}, EmailCase{"player.one+cards@mail.example.com", true},
                    EmailCase{"USER@EXAMPLE.COM", true},
                    // blank or shapeless
                    EmailCase{"", false}, EmailCase{"   ", false}, EmailCase{"\t\n", false},
                    EmailCase{"\xE3\x80\x80", false},  // an ideographic space only
                    EmailCase{"a@b", false}, EmailCase{"@b.c", false}, EmailCase{"a@", false},
                    EmailCase{"a@.c", false}, EmailCase{"a@b.", false}, EmailCase{"abc", false},
                    // white space and a second "@"
                    EmailCase{"a b@c.d", false}, EmailCase{"a@b c.d", false}, EmailCase{"a@b@c.d", false},
                    EmailCase{"a@b.c\xC2\xA0", false},  // a no-break space at the end
                    // domains the name mapping refuses
                    EmailCase{"a@b..c", false}, EmailCase{"a@-b.c", false}, EmailCase{"a@xn--zz.com", false},
                    EmailCase{"a@\xE2\x80\x8B.com", false},  // maps to an empty label
                    // internationalised domains, checked in their ASCII form
                    EmailCase{"user@\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1\x84", true},
                    EmailCase{
                        "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD@\xD0\x9F\xD0\xA0\xD0\x98\xD0\x9C\xD0\x95\xD0\xA0."
                        "\xD0\xA0\xD0\xA4",
                        true},  // a Cyrillic local part too
                    EmailCase{"a@b\xE3\x80\x82"
                              "c",
                              true},                           // an ideographic full stop separates labels
                    EmailCase{"a@\xD1\x80\xD1\x84", false}));  // one label: no dot after mapping

TEST(EmailUtils, NormalizeDomainTurnsTheDomainIntoPunycode) {
    EXPECT_EQ(
        EmailUtils::NormalizeDomain("user@\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1\x84"),
        std::optional<std::string>("user@xn--e1afmkfd.xn--p1ai"));
    // Everything after the first "@" is the domain that is mapped.
    EXPECT_EQ(EmailUtils::NormalizeDomain("a@B.C"), std::optional<std::string>("a@b.c"));
    EXPECT_EQ(EmailUtils::NormalizeDomain("no at sign"), std::optional<std::string>("no at sign"));
    EXPECT_EQ(EmailUtils::NormalizeDomain("a@-b.c"), std::nullopt);
}

// "$" also matches before one final line feed, so such an address passes, as it always did;
// a line feed anywhere else does not.
TEST(EmailUtils, FinalLineFeedIsToleratedOthersAreNot) {
    EXPECT_TRUE(EmailUtils::IsValidEmail("a@b.c\n"));
    EXPECT_FALSE(EmailUtils::IsValidEmail("a@b.c\n\n"));
    EXPECT_FALSE(EmailUtils::IsValidEmail("a@b\n.c"));
}

// The domain converter reads C strings; a NUL must not cut off what follows it unchecked.
TEST(EmailUtils, ANulInsideTheDomainIsRefused) {
    using namespace std::string_view_literals;
    EXPECT_FALSE(EmailUtils::IsValidEmail("a@b.com\0 <junk>"sv));
    EXPECT_EQ(EmailUtils::NormalizeDomain("a@b.com\0x"sv), std::nullopt);
}

}  // namespace
