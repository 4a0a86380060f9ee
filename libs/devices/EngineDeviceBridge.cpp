#include "libs/devices/EngineDeviceBridge.h"

#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/os/DeviceIdentity.h"
#include "libs/core/DelayedCall.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/devices/PlatformUtils.h"

namespace VardixGames::Devices {
namespace {

constexpr const char* Absent = "null";

const char* ProcessorAbi() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "arm64-v8a";
#elif defined(__i386__)
    return "x86";
#else
    return Absent;
#endif
}

}  // namespace

std::optional<std::string> EngineDeviceBridge::ReadDeviceId() {
    return Engine::DeviceIdentity::DeviceId();
}

std::string EngineDeviceBridge::EngineDeviceId() {
    return Engine::DeviceIdentity::DeviceId();
}

std::string EngineDeviceBridge::OsVersion() {
    return Engine::SystemInfo::Current().osVersion;
}

// Neither an open anonymous id nor hardware ids exist here, so the two flags change nothing.
void EngineDeviceBridge::GetInfo(const DeviceInfoCallback& callback, bool /*collectOAID*/,
                                 bool /*limitedIdentifiersEnabled*/) {
    const std::string answer = BuildAnswer();
    Core::DelayedCall::Once(Engine::Action([callback, answer] { callback.Complete(answer); }));
}

std::string EngineDeviceBridge::BuildAnswer() {
    const Engine::SystemInfo::Facts& facts = Engine::SystemInfo::Current();
    const std::vector<std::string> fields = {
        Engine::DeviceIdentity::DeviceId(),     // andi
        Absent,                                 // aifa
        Absent,                                 // oaid
        Absent,                                 // asid
        "false",                                // Google Play services
        "false",                                // limited tracking (Google)
        Absent,                                 // amid
        "false",                                // Amazon services
        "false",                                // limited tracking (Amazon)
        ProcessorAbi(),                         // abi
        Absent,                                 // brand
        Absent,                                 // build id
        facts.applicationId,                    // package name
        Absent,                                 // manufacturer
        Engine::DeviceIdentity::DeviceModel(),  // model
        Core::PlatformUtils::GetName(),         // platform
        Absent,                                 // build product
        facts.osVersion,                        // OS version
        Absent,                                 // API level
        "desktop",                              // device type
        facts.languageCode,                     // language
        Absent,                                 // country
        Absent,                                 // hardware name
        Absent,                                 // install source
        Absent,                                 // attribution id
        "0",                                    // first install time
        "0",                                    // last update time
        "",                                     // user agent
    };
    std::string answer;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            answer += DeviceInfo::Separator;
        // An empty fact is reported the way the plugin reports a missing one.
        answer += fields[i].empty() && i + 1 < fields.size() ? Absent : fields[i];
    }
    return answer;
}

}  // namespace VardixGames::Devices
