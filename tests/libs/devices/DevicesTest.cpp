#include <gtest/gtest.h>

#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/os/DeviceIdentity.h"
#include "libs/core/DelayedCall.h"
#include "libs/devices/DeviceBridge.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/devices/EngineDeviceBridge.h"
#include "libs/devices/PlatformUtils.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"

namespace {

using VardixGames::Core::PlatformUtils;
using VardixGames::Devices::DeviceBridge;
using VardixGames::Devices::DeviceInfo;
using VardixGames::Devices::DeviceInfoCallback;
using VardixGames::Devices::EngineDeviceBridge;

// A bridge whose answers the test scripts, counting how often it is asked.
class ScriptedBridge : public DeviceBridge {
public:
    std::optional<std::string> deviceId;
    std::string engineDeviceId = "ENGINE-ID";
    std::string advertisingId;
    int deviceIdReads = 0, advertisingIdReads = 0;

    std::optional<std::string> ReadDeviceId() override {
        ++deviceIdReads;
        return deviceId;
    }
    std::string EngineDeviceId() override { return engineDeviceId; }
    std::string ReadAdvertisingId() override {
        ++advertisingIdReads;
        return advertisingId;
    }
    std::string OsVersion() override { return "14"; }
    void GetInfo(const DeviceInfoCallback&, bool, bool) override {}
};

class DevicesTest : public ::testing::Test {
protected:
    DevicesTest() {
        TestSupport::FreshGame::Reset();
        DeviceBridge::SetCurrent(&bridge);
    }
    ~DevicesTest() override {
        DeviceBridge::SetCurrent(nullptr);
        TestSupport::FreshGame::Reset();
    }

    // An answer with every field set to a value of its own, the given ones replaced.
    static std::string Answer(std::vector<std::pair<std::size_t, std::string>> changes = {},
                              std::size_t count = DeviceInfo::FieldCount) {
        std::vector<std::string> fields(count);
        for (std::size_t i = 0; i < count; ++i)
            fields[i] = "f" + std::to_string(i + 1);
        fields[4] = fields[5] = fields[7] = fields[8] = "true";
        fields[25] = "1700000000000";
        fields[26] = "-5";
        for (auto& [index, text] : changes)
            fields[index] = text;
        std::string answer;
        for (std::size_t i = 0; i < count; ++i)
            answer += (i ? std::string(DeviceInfo::Separator) : "") + fields[i];
        return answer;
    }

    ScriptedBridge bridge;
};

TEST_F(DevicesTest, TheDeviceIdIsCachedOnceKnown) {
    bridge.deviceId = "abc";
    EXPECT_EQ(PlatformUtils::GetDeviceId(), "abc");
    bridge.deviceId = "other";
    EXPECT_EQ(PlatformUtils::GetDeviceId(), "abc");
    EXPECT_EQ(bridge.deviceIdReads, 1);
}

TEST_F(DevicesTest, AnEmptyDeviceIdIsAskedForAgain) {
    bridge.deviceId = "";
    EXPECT_EQ(PlatformUtils::GetDeviceId(), "");
    bridge.deviceId = "later";
    EXPECT_EQ(PlatformUtils::GetDeviceId(), "later");
    EXPECT_EQ(bridge.deviceIdReads, 2);
}

TEST_F(DevicesTest, AFailedDeviceIdFallsBackToTheEnginesInLowerCase) {
    bridge.deviceId.reset();
    EXPECT_EQ(PlatformUtils::GetDeviceId(), "engine-id");
}

TEST_F(DevicesTest, WithoutAnAdvertisingIdEveryCallAsksAgain) {
    EXPECT_EQ(PlatformUtils::GetAdsId(), "notset");
    EXPECT_EQ(PlatformUtils::GetAdsId(), "notset");
    EXPECT_EQ(bridge.advertisingIdReads, 2);
    bridge.advertisingId = "ad-1";
    EXPECT_EQ(PlatformUtils::GetAdsId(), "ad-1");
    bridge.advertisingId = "ad-2";
    EXPECT_EQ(PlatformUtils::GetAdsId(), "ad-1");
    EXPECT_EQ(bridge.advertisingIdReads, 3);
}

TEST_F(DevicesTest, ThePlatformIsAndroid) {
    EXPECT_EQ(PlatformUtils::GetName(), "android");
    EXPECT_EQ(PlatformUtils::GetOSVersion(), "14");
}

TEST_F(DevicesTest, AnAnswerFillsEveryField) {
    DeviceInfo::WhenInfo(Answer());
    EXPECT_EQ(DeviceInfo::andi, "f1");
    EXPECT_EQ(DeviceInfo::asid, "f4");
    EXPECT_TRUE(DeviceInfo::isGooglePlayServicesAvailable);
    EXPECT_TRUE(DeviceInfo::isAmazonLimitAdTrackingEnabled);
    EXPECT_EQ(DeviceInfo::amid, "f7");
    EXPECT_EQ(DeviceInfo::platform, "f16");
    EXPECT_EQ(DeviceInfo::fbAttributionId, "f25");
    EXPECT_EQ(DeviceInfo::firstInstallTime, 1700000000000);
    EXPECT_EQ(DeviceInfo::lastUpdateTime, -5);
    EXPECT_EQ(DeviceInfo::deviceUserAgent, "f28");
}

TEST_F(DevicesTest, NullTextsFlagsAndNumbersAreReadStrictly) {
    DeviceInfo::WhenInfo(Answer({{0, "null"}, {4, "True"}, {5, "1"}, {25, "17e3"}, {26, ""}, {27, "null"}}));
    EXPECT_FALSE(DeviceInfo::andi.has_value());
    EXPECT_EQ(DeviceInfo::aifa, "f2");
    EXPECT_FALSE(DeviceInfo::isGooglePlayServicesAvailable);
    EXPECT_FALSE(DeviceInfo::isLimitedTrackingEnabled);
    EXPECT_EQ(DeviceInfo::firstInstallTime, 0);
    EXPECT_EQ(DeviceInfo::lastUpdateTime, 0);
    EXPECT_EQ(DeviceInfo::deviceUserAgent, "null");  // the last field is kept as it came
}

TEST_F(DevicesTest, AShortAnswerIsIgnoredAndNoAnswerIsLoggedWhole) {
    TestSupport::LogCapture log;
    DeviceInfo::WhenInfo(Answer());
    DeviceInfo::WhenInfo(Answer({{0, "secret-android-id"}}, 27));
    EXPECT_EQ(DeviceInfo::andi, "f1");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "27 of 28"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("f1"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
    }
}

class EngineBridgeTest : public ::testing::Test {
protected:
    EngineBridgeTest() {
        TestSupport::FreshGame::Reset();
        Engine::SystemInfo::Facts facts;
        facts.languageCode = "ru";
        facts.applicationId = "com.example.cards";
        facts.osVersion = "6.1.0-18-amd64";
        Engine::SystemInfo::Set(facts);
    }
    ~EngineBridgeTest() override { TestSupport::FreshGame::Reset(); }
};

TEST_F(EngineBridgeTest, AnswersOnTheNextTickInThePluginsFormat) {
    DeviceInfo::Init(true, false);
    EXPECT_FALSE(DeviceInfo::andi.has_value());  // never inside the call
    VardixGames::Core::DelayedCall::Tick();
    EXPECT_EQ(DeviceInfo::andi, Engine::DeviceIdentity::DeviceId());
    EXPECT_FALSE(DeviceInfo::aifa.has_value());
    EXPECT_FALSE(DeviceInfo::isGooglePlayServicesAvailable);
    EXPECT_EQ(DeviceInfo::platform, "android");
    EXPECT_EQ(DeviceInfo::packageName, "com.example.cards");
    EXPECT_EQ(DeviceInfo::osVersion, "6.1.0-18-amd64");
    EXPECT_EQ(DeviceInfo::language, "ru");
    EXPECT_FALSE(DeviceInfo::country.has_value());
    EXPECT_EQ(DeviceInfo::firstInstallTime, 0);
}

TEST_F(EngineBridgeTest, TheAnswerHasEveryFieldOnce) {
    const std::string answer = EngineDeviceBridge::BuildAnswer();
    std::size_t separators = 0;
    for (std::size_t at = answer.find(DeviceInfo::Separator); at != std::string::npos;
         at = answer.find(DeviceInfo::Separator, at + 1))
        ++separators;
    EXPECT_EQ(separators, DeviceInfo::FieldCount - 1);
}

}  // namespace
