#pragma once
// Facts about the device the game reports and reads: screen, language, application id and
// version, operating system, processor and memory. Read from the machine once; tests may set them.

#include <string>

namespace Engine {

class SystemInfo {
public:
    struct Facts {
        std::string languageCode;   // ISO 639-1 of the user's locale, "en" when unknown
        std::string applicationId;  // reverse-domain identifier of the game
        std::string version;
        std::string osName;     // "Linux"
        std::string osVersion;  // kernel release
        int cpuCount = 0;
        int cpuFrequencyMHz = 0;  // 0 when the machine does not tell
        int memoryMB = 0;
        int graphicsMemoryMB = 0;
    };

    static const Facts& Current();
    // Replaces every fact (tests); Reset reads the machine again.
    static void Set(const Facts& facts);
    static void Reset();

    // Screen size in pixels from the running backend; 0 without one.
    static int ScreenWidth();
    static int ScreenHeight();

    // The English name of the system language ("Russian", "Ukrainian", ...), "Unknown" when
    // there is no name for its code.
    static std::string SystemLanguage();
    // "Linux 6.1.0-18-amd64"
    static std::string OperatingSystem();

    // The language code of a locale name such as "ru_RU.UTF-8" or "uk"; "en" for "C", "POSIX" or nothing.
    static std::string LanguageCodeOfLocale(const std::string& locale);
    static std::string LanguageName(const std::string& code);
};

}  // namespace Engine
