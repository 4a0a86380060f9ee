#pragma once
// The device-information answer (identifiers for attribution, make, OS, locale, install data),
// asked for once at start-up and kept field by field. Until it arrives the ids are absent and the
// flags false.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VardixGames::Devices {

class DeviceInfo {
public:
    DeviceInfo() = delete;

    // Between the 28 fields of the answer.
    static constexpr std::string_view Separator = ":$:$:@@";
    static constexpr std::size_t FieldCount = 28;

    static std::optional<std::string>& andi;
    static std::optional<std::string>& aifa;
    static std::optional<std::string>& oaid;
    static std::optional<std::string>& asid;
    static bool isGooglePlayServicesAvailable;
    static bool isLimitedTrackingEnabled;
    static std::optional<std::string>& amid;
    static bool isAmazonAvailable;
    static bool isAmazonLimitAdTrackingEnabled;
    static std::optional<std::string>& abi;
    static std::optional<std::string>& deviceBrand;
    static std::optional<std::string>& deviceBuild;
    static std::optional<std::string>& packageName;
    static std::optional<std::string>& deviceManufacturer;
    static std::optional<std::string>& deviceModel;
    static std::optional<std::string>& platform;
    static std::optional<std::string>& buildProduct;
    static std::optional<std::string>& osVersion;
    static std::optional<std::string>& apiLevel;
    static std::optional<std::string>& deviceType;
    static std::optional<std::string>& language;
    static std::optional<std::string>& country;
    static std::optional<std::string>& hardwareName;
    static std::optional<std::string>& installSource;
    static std::optional<std::string>& fbAttributionId;
    static std::int64_t firstInstallTime;
    static std::int64_t lastUpdateTime;
    static std::optional<std::string>& deviceUserAgent;

    // Asks the device bridge; the answer reaches WhenInfo on a later frame.
    static void Init(bool collectOAID = true, bool limitedIdentifiersEnabled = false);
    // Stores the fields of an answer. One with fewer than 28 fields is logged and ignored, so the
    // fields keep their values.
    static void WhenInfo(const std::string& data);

    // Absent for "null".
    static std::optional<std::string> GetString(const std::string& data);
    // True for "true" only.
    static bool GetBool(const std::string& data) { return data == "true"; }

    // Every field back to absent, false or 0 (tests).
    static void Reset();
};

}  // namespace VardixGames::Devices
