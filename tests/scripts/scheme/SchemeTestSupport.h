#pragma once
// What the record tests share: reading a text into a record, the table of exact default texts and
// the check that a shipped file reads.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/json/JsonUtils.h"

namespace SchemeTests {

// A failure when the text reads as null; throws JsonError when it is not the record's JSON.
template <typename T>
T Read(const std::string& text) {
    std::optional<T> record = VardixGames::Json::JsonUtils::FromJsonString<T>(text);
    EXPECT_TRUE(record.has_value()) << text;
    return record.value_or(T{});
}

struct GoldenRow {
    const char* type;
    std::function<std::string()> write;
    const char* expected;
};

template <typename T>
std::function<std::string()> Default() {
    return [] { return VardixGames::Json::JsonUtils::GetJsonString(T{}); };
}

inline void ExpectGolden(const std::vector<GoldenRow>& rows) {
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(row.write(), row.expected);
    }
}

template <typename T>
void ExpectShipped(const char* path) {
    SCOPED_TRACE(path);
    std::optional<T> record;
    EXPECT_NO_THROW(record = VardixGames::Json::JsonUtils::LoadResource<T>(path));
    EXPECT_TRUE(record.has_value());
}

}  // namespace SchemeTests
