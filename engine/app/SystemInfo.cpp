#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>

#include "engine/app/Backend.h"
#include "engine/app/Host.h"

namespace Engine {

namespace {

const char* const kApplicationId = "com.vardixgames.wordcards";
const char* const kVersion = "1.0.0";

std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

int CpuFrequencyMHz() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("cpu MHz", 0) != 0)
            continue;
        auto colon = line.find(':');
        if (colon != std::string::npos)
            return static_cast<int>(std::atof(line.c_str() + colon + 1) + 0.5);
    }
    return 0;
}

SystemInfo::Facts ReadMachine() {
    SystemInfo::Facts facts;
    facts.languageCode = SystemInfo::LanguageCodeOfLocale(LocaleFromEnvironment());
    facts.applicationId = kApplicationId;
    facts.version = kVersion;
    utsname names{};
    if (uname(&names) == 0) {
        facts.osName = names.sysname;
        facts.osVersion = names.release;
    } else {
        facts.osName = "Linux";
    }
    facts.cpuCount = static_cast<int>(std::thread::hardware_concurrency());
    facts.cpuFrequencyMHz = CpuFrequencyMHz();
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        facts.memoryMB = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return facts;
}

std::optional<SystemInfo::Facts>& Stored() {
    static std::optional<SystemInfo::Facts>& facts = *new std::optional<SystemInfo::Facts>;
    return facts;
}

}  // namespace

const SystemInfo::Facts& SystemInfo::Current() {
    if (!Stored())
        Stored() = ReadMachine();
    return *Stored();
}

void SystemInfo::Set(const Facts& facts) {
    Stored() = facts;
}

void SystemInfo::Reset() {
    Stored().reset();
}

int SystemInfo::ScreenWidth() {
    Backend* backend = Host::CurrentBackend();
    return backend ? static_cast<int>(backend->ScreenSize().x) : 0;
}

int SystemInfo::ScreenHeight() {
    Backend* backend = Host::CurrentBackend();
    return backend ? static_cast<int>(backend->ScreenSize().y) : 0;
}

std::string SystemInfo::SystemLanguage() {
    return LanguageName(Current().languageCode);
}

std::string SystemInfo::OperatingSystem() {
    const Facts& facts = Current();
    return facts.osVersion.empty() ? facts.osName : facts.osName + " " + facts.osVersion;
}

std::string SystemInfo::LanguageCodeOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3)  // also "C" and "POSIX"
        return "en";
    return code;
}

std::string SystemInfo::LanguageName(const std::string& code) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},  {"ru", "Russian"}, {"uk", "Ukrainian"},  {"be", "Belarusian"},
        {"fr", "French"},   {"de", "German"},  {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"pl", "Polish"},     {"pt", "Portuguese"},
        {"es", "Spanish"},  {"nl", "Dutch"},   {"tr", "Turkish"},    {"zh", "Chinese"},
    };
    for (const auto& [key, name] : kNames)
        if (code == key)
            return name;
    return "Unknown";
}

}  // namespace Engine
