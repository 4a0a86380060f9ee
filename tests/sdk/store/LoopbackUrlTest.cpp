#include "sdk/store/LoopbackUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopbackUrlTest, OnlyThisMachineCounts) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/", true},
        {"https://127.3.4.5/billing/", true},
        {"http://localhost", true},
        {"HTTP://LOCALHOST:1/", true},
        {"http://[::1]:9000/", true},
        {"https://billing.example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"http://user@localhost/", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0/", false},
        {"http://127.0.0.256/", false},
        {"http://localhost:80x/", false},
        {"ftp://127.0.0.1/", false},
        {"127.0.0.1", false},
        {"", false},
    };
    for (const auto& [url, loopback] : cases)
        EXPECT_EQ(Sdk::LoopbackUrl::IsLoopback(url), loopback) << url;
}

}  // namespace
