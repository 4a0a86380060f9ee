#include "libs/json/JsonRedaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VardixGames::Json::JsonRedaction;

TEST(JsonRedaction, PersonalAndPaymentValuesAreMaskedAtAnyDepth) {
    std::string body =
        R"({"playerId":"3f2a9c1e-77aa-4b1c-9d0e-0123456789ab","deviceId":"3f2a9c1e-77aa-4b1c-9d0e-0123456789ab",)"
        R"("productId":"gold1","receipt":"{\"TransactionID\":\"t\",\"Payload\":{\"email\":\"buyer@example.com\"}}",)"
        R"("stat":{"singular":{"aifa":"38400000-8cf0-11bd-b23e-10b96e40000d","asid":null,"att":0},)"
        R"("project":"{\"device_id\":\"d-77aa\",\"adid\":\"a\"}"},)"
        R"("cost":1.99,"list":[{"email":"ann@example.org"}]})";
    std::string masked = JsonRedaction::Mask(body);
    for (const char* secret :
         {"3f2a9c1e-77aa", "buyer@example.com", "38400000-8cf0", "ann@example.org", "Payload", "d-77aa"}) {
        EXPECT_EQ(masked.find(secret), std::string::npos) << secret << " in " << masked;
    }
    EXPECT_EQ(masked,
              R"({"playerId":"3f***ab","deviceId":"3f***ab","productId":"gold1","receipt":"{\"***}}",)"
              R"("stat":{"singular":{"aifa":"38***0d","asid":null,"att":0},"project":"***"},"cost":1.99,)"
              R"("list":[{"email":"an***rg"}]})");
}

TEST(JsonRedaction, ShortOrNonAsciiValuesAndNonJsonTextShowNothing) {
    struct Case {
        std::string value;
        std::string masked;
    };
    for (const Case& c : std::vector<Case>{{"", "***"},
                                           {"a@b.ru", "***"},
                                           {"12345678901", "***"},
                                           {"123456789012", "12***12"},
                                           {"ёжик@пример.рф-длинный", "***"}}) {
        EXPECT_EQ(JsonRedaction::MaskValue(c.value), c.masked) << c.value;
    }
    EXPECT_EQ(JsonRedaction::Mask("email=buyer@example.com&deviceId=123"), "<36 bytes, not JSON>");
    EXPECT_EQ(JsonRedaction::Mask(R"({"email":"buyer@example.com")"), "<28 bytes, not JSON>");
    EXPECT_EQ(JsonRedaction::Mask(R"({"status":200,"data":null})"), R"({"status":200,"data":null})");
}

}  // namespace
