#include "libs/devices/DeviceInfo.h"

#include <charconv>
#include <vector>

#include "engine/base/Log.h"
#include "libs/core/StringUtils.h"
#include "libs/devices/DeviceBridge.h"

namespace VardixGames::Devices {
namespace {

// A decimal number as the runtime's long.TryParse reads it, or 0.
std::int64_t GetLong(const std::string& data) {
    const char* begin = data.data();
    const char* end = begin + data.size();
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    std::int64_t value = 0;
    auto [last, error] = std::from_chars(begin, end, value);
    return begin < end && error == std::errc() && last == end ? value : 0;
}

}  // namespace

std::optional<std::string>& DeviceInfo::andi = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::aifa = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::oaid = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::asid = *new std::optional<std::string>;
bool DeviceInfo::isGooglePlayServicesAvailable = false;
bool DeviceInfo::isLimitedTrackingEnabled = false;
std::optional<std::string>& DeviceInfo::amid = *new std::optional<std::string>;
bool DeviceInfo::isAmazonAvailable = false;
bool DeviceInfo::isAmazonLimitAdTrackingEnabled = false;
std::optional<std::string>& DeviceInfo::abi = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::deviceBrand = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::deviceBuild = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::packageName = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::deviceManufacturer = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::deviceModel = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::platform = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::buildProduct = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::osVersion = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::apiLevel = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::deviceType = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::language = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::country = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::hardwareName = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::installSource = *new std::optional<std::string>;
std::optional<std::string>& DeviceInfo::fbAttributionId = *new std::optional<std::string>;
std::int64_t DeviceInfo::firstInstallTime = 0;
std::int64_t DeviceInfo::lastUpdateTime = 0;
std::optional<std::string>& DeviceInfo::deviceUserAgent = *new std::optional<std::string>;

void DeviceInfo::Init(bool collectOAID, bool limitedIdentifiersEnabled) {
    DeviceBridge::Current().GetInfo(DeviceInfoCallback(), collectOAID, limitedIdentifiersEnabled);
}

std::optional<std::string> DeviceInfo::GetString(const std::string& data) {
    if (data == "null")
        return std::nullopt;
    return data;
}

void DeviceInfo::WhenInfo(const std::string& data) {
    // The answer carries the device's and the advertising ids: its size only goes to the log.
    const std::vector<std::string> f = Core::StringUtils::Split(data, Separator);
    if (f.size() < FieldCount) {
        Engine::Log::Warning("[DeviceInfo] Answer with " + std::to_string(f.size()) + " of " +
                             std::to_string(FieldCount) + " fields ignored");
        return;
    }
    Engine::Log::Message("[DeviceInfo] Answer received (" + std::to_string(data.size()) + " bytes)");
    andi = GetString(f[0]);
    aifa = GetString(f[1]);
    oaid = GetString(f[2]);
    asid = GetString(f[3]);
    isGooglePlayServicesAvailable = GetBool(f[4]);
    isLimitedTrackingEnabled = GetBool(f[5]);
    amid = GetString(f[6]);
    isAmazonAvailable = GetBool(f[7]);
    isAmazonLimitAdTrackingEnabled = GetBool(f[8]);
    abi = GetString(f[9]);
    deviceBrand = GetString(f[10]);
    deviceBuild = GetString(f[11]);
    packageName = GetString(f[12]);
    deviceManufacturer = GetString(f[13]);
    deviceModel = GetString(f[14]);
    platform = GetString(f[15]);
    buildProduct = GetString(f[16]);
    osVersion = GetString(f[17]);
    apiLevel = GetString(f[18]);
    deviceType = GetString(f[19]);
    language = GetString(f[20]);
    country = GetString(f[21]);
    hardwareName = GetString(f[22]);
    installSource = GetString(f[23]);
    fbAttributionId = GetString(f[24]);
    firstInstallTime = GetLong(f[25]);
    lastUpdateTime = GetLong(f[26]);
    deviceUserAgent = f[27];
}

void DeviceInfo::Reset() {
    for (auto* field : {&andi,
                        &aifa,
                        &oaid,
                        &asid,
                        &amid,
                        &abi,
                        &deviceBrand,
                        &deviceBuild,
                        &packageName,
                        &deviceManufacturer,
                        &deviceModel,
                        &platform,
                        &buildProduct,
                        &osVersion,
                        &apiLevel,
                        &deviceType,
                        &language,
                        &country,
                        &hardwareName,
                        &installSource,
                        &fbAttributionId,
                        &deviceUserAgent})
        field->reset();
    isGooglePlayServicesAvailable = isLimitedTrackingEnabled = isAmazonAvailable =
        isAmazonLimitAdTrackingEnabled = false;
    firstInstallTime = lastUpdateTime = 0;
}

}  // namespace VardixGames::Devices
