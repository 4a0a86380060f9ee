#include "sdk/common/CallLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sdk/common/Parameter.h"

namespace {

TEST(CallLogTest, WritesOneReadableJsonLinePerCall) {
    Sdk::CallLog log("ads");
    log.Add("SetSdkKey", {{"sdkKey", Sdk::CallLog::Presence("real-key")}});
    log.Add("Initialize", {{"adUnitIds", {"a", "b"}}});
    log.Add("SetSdkKey", {{"sdkKey", Sdk::CallLog::Presence("")}});
    EXPECT_EQ(log.Count("SetSdkKey"), 2);
    EXPECT_EQ(log.Last("SetSdkKey")->parameters["sdkKey"], "empty");
    EXPECT_FALSE(log.Last("Show").has_value());

    const auto file =
        std::filesystem::temp_directory_path() / ("wc-sdk-calls-" + std::to_string(getpid()) + ".jsonl");
    ASSERT_TRUE(log.WriteJsonLines(file));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_EQ(
        text.str(),
        "{\"sdk\":\"ads\",\"call\":\"SetSdkKey\",\"frame\":0,\"parameters\":{\"sdkKey\":\"given\"}}\n"
        "{\"sdk\":\"ads\",\"call\":\"Initialize\",\"frame\":0,\"parameters\":{\"adUnitIds\":[\"a\",\"b\"]}}\n"
        "{\"sdk\":\"ads\",\"call\":\"SetSdkKey\",\"frame\":0,\"parameters\":{\"sdkKey\":\"empty\"}}\n");
    EXPECT_FALSE(log.WriteJsonLines("/nonexistent-folder/calls.jsonl"));
}

TEST(CallLogTest, TheSharedCallLogSettingCollectsEveryStandInsCallsAsTheyAreMade) {
    const auto file =
        std::filesystem::temp_directory_path() / ("wc-shared-calls-" + std::to_string(getpid()) + ".jsonl");
    std::filesystem::remove(file);
    Sdk::CallLog ads("ads");
    Sdk::CallLog singular("singular");
    ads.Add("Before");
    setenv("WC_SDK_CALL_LOG", file.c_str(), 1);
    ads.Add("Show", {{"placement", "level"}});
    singular.Add("Event", {{"name", "af_ad_view_level"}});
    ads.Clear();  // what a stand-in forgets stays in the file
    ads.Add("Hide");
    unsetenv("WC_SDK_CALL_LOG");
    ads.Add("After");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_EQ(text.str(),
              "{\"sdk\":\"ads\",\"call\":\"Show\",\"frame\":0,\"parameters\":{\"placement\":\"level\"}}\n"
              "{\"sdk\":\"singular\",\"call\":\"Event\",\"frame\":0,\"parameters\":{\"name\":"
              "\"af_ad_view_level\"}}\n"
              "{\"sdk\":\"ads\",\"call\":\"Hide\",\"frame\":0,\"parameters\":{}}\n");
}

TEST(ParameterTest, KeepsTypesOrderAndRepeatedNames) {
    const Sdk::Parameters typed = {
        {"text", "a"}, {"whole", 3}, {"real", 3.0}, {"flag", true}, {"big", std::int64_t{1} << 40}};
    EXPECT_EQ(Sdk::ToJson(typed).dump(),
              R"({"text":"a","whole":3,"real":3.0,"flag":true,"big":1099511627776})");
    const Sdk::Parameters repeated = {{"level", 1}, {"level", 2}};
    EXPECT_EQ(Sdk::ToJson(repeated).dump(), R"([["level",1],["level",2]])");
}

}  // namespace
