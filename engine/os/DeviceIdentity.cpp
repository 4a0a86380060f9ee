#include "engine/os/DeviceIdentity.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

#include "engine/os/Files.h"
#include "engine/os/SecureRandom.h"
#include "engine/storage/KeyValueStore.h"

namespace Engine {
namespace {

std::string FirmwareField(const char* name) {
    std::string text = Files::Read(std::string("/sys/devices/virtual/dmi/id/") + name).value_or("");
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

bool IsValidId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string DeviceIdentity::DeviceModel() {
    std::string vendor = FirmwareField("sys_vendor");
    std::string product = FirmwareField("product_name");
    std::string model = vendor.empty() || product.empty() ? vendor + product : vendor + " " + product;
    if (!model.empty())
        return model;
    utsname machine{};
    return uname(&machine) == 0 ? machine.machine : "unknown";
}

std::string DeviceIdentity::DeviceId() {
    std::string id = KeyValueStore::GetString(StoreKey);
    if (IsValidId(id))
        return id;
    id = SecureRandom::Hex(16);
    KeyValueStore::SetString(StoreKey, id);
    KeyValueStore::Save();
    return id;
}

}  // namespace Engine
