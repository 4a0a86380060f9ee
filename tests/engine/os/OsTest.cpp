#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "engine/os/Clipboard.h"
#include "engine/os/DataFolder.h"
#include "engine/os/DeviceIdentity.h"
#include "engine/os/Files.h"
#include "engine/os/SecureRandom.h"
#include "engine/os/UrlOpener.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ClipboardTest, HeadlessCopyAndPasteMeet) {
    Clipboard::SetText("слово: ЁЖ");
    EXPECT_EQ(Clipboard::GetText(), "слово: ЁЖ");
    Clipboard::SetText("");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST(UrlOpenerTest, OnlySafeSchemesPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTPS://example.com/", true},
        {"https://example.com:8443/a?b=c#d", true},
        {"mailto:support@example.com?subject=Hi%20there", true},
        {"mailto:support@example.com", true},
        {"MAILTO:support.team+game@mail.example.com?Subject=Hi&body=Line%0Atwo", true},
        {"market://details?id=com.example.game", true},
        // Links the handler would read as options, or without the host they need.
        {"https:--version", false},
        {"https:-x", false},
        {"https:", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://-version/", false},
        {"https://example.com:/", false},
        {"https://user@example.com/", false},
        {"market:--help", false},
        {"market:details?id=com.example.game", false},
        {"market://?id=x", false},
        // Mail to one valid address, with a subject and a body only.
        {"mailto:--attach=/etc/passwd", false},
        {"mailto:support@example.com?attach=/etc/passwd", false},
        {"mailto:support@example.com?subject=Hi&attach=~/.ssh/id_rsa", false},
        {"mailto:support@example.com?cc=boss@example.com", false},
        {"mailto:support@example.com?subject=Hi&bcc=list@example.com", false},
        {"mailto:support@example.com,other@example.com", false},
        {"mailto:", false},
        {"mailto:support", false},
        {"mailto:@example.com", false},
        {"mailto:support@localhost", false},
        {"mailto:support@-example.com", false},
        {"http://example.com/", false},
        {"http://127.0.0.1:8787/pay/srv-1", true},
        {"http://localhost/pay", true},
        {"http://127.0.0.1.example.com/pay", false},
        {"http://localhost.example.com:8787/", false},
        {"http://user@127.0.0.1/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond", false},
        {"example.com", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

// The URL reaches the opener as one argument, byte for byte; no shell interprets it.
TEST(UrlOpenerTest, UrlIsPassedAsOneArgumentWithoutAShell) {
    TestSupport::TestFolder folder;
    fs::path recorder = folder.Path() / "opener";
    fs::path seen = folder.Path() / "seen";
    fs::path pwned = folder.Path() / "pwned";
    {
        std::ofstream script(recorder);
        script << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << seen.string() << ".tmp' && mv '" << seen.string()
               << ".tmp' '" << seen.string() << "'\n";
    }
    fs::permissions(recorder, fs::perms::owner_all);
    UrlOpener::SetOpenerProgram(recorder.string());

    const std::string url = "https://example.com/?a=1;touch${IFS}" + pwned.string() + "&b=$(touch${IFS}" +
                            pwned.string() + ")`id`'\"";
    ASSERT_TRUE(UrlOpener::Open(url));
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(seen) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Files::Read(seen), url + "|");
    EXPECT_FALSE(fs::exists(pwned));

    TestSupport::LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused"));
    UrlOpener::SetOpenerProgram(folder.Path() / "missing-opener");
    EXPECT_FALSE(UrlOpener::Open("https://example.com/"));
    UrlOpener::SetOpenerProgram("xdg-open");
}

TEST(DataFolderTest, FollowsTheBaseDirectoryRules) {
    TestSupport::TestFolder folder;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (folder.Path() / "xdg").c_str());
        EXPECT_EQ(DataFolder::Path(), folder.Path() / "xdg" / "wordcards");
        EXPECT_TRUE(fs::is_directory(folder.Path() / "xdg" / "wordcards"));
    }
    ScopedEnv home("HOME", folder.Path().c_str());
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv unset("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Path(), folder.Path() / ".local" / "share" / "wordcards")
            << (xdg ? xdg : "unset");
    }
}

TEST(FilesTest, AtomicWriteReplacesWholeOrNotAtAll) {
    TestSupport::TestFolder folder;
    fs::path file = folder.Path() / "cache" / "pic.png";
    const std::string bytes("\x89PNG\0\r\n", 7);
    ASSERT_TRUE(Files::WriteAtomic(file, bytes));
    EXPECT_EQ(Files::Read(file), bytes);
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    EXPECT_EQ(Files::Read(file), "second");
    EXPECT_EQ(Files::Read(folder.Path() / "none"), std::nullopt);

    // A target that cannot be replaced leaves no temporary file behind.
    fs::path blocked = folder.Path() / "blocked";
    fs::create_directories(blocked / "inside");
    TestSupport::LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(blocked, "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 2);  // cache/ and blocked/
}

TEST(SecureRandomTest, ValuesDoNotRepeat) {
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(SecureRandom::NextUInt64());
    EXPECT_EQ(seen.size(), 1000u);
    std::string hex = SecureRandom::Hex(16);
    EXPECT_EQ(hex.size(), 32u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(hex, SecureRandom::Hex(16));
}

TEST(DeviceIdentityTest, IdIsMadeOnceAndKept) {
    TestSupport::TestFolder folder;
    fs::path store = folder.Path() / "prefs.db";
    ASSERT_TRUE(KeyValueStore::Open(store));
    KeyValueStore::DeleteAll();
    std::string id = DeviceIdentity::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceIdentity::DeviceId(), id);
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::Open(store));
    EXPECT_EQ(DeviceIdentity::DeviceId(), id);

    // A value that is no id of ours is replaced, not handed out.
    KeyValueStore::SetString(DeviceIdentity::StoreKey, "../../etc");
    std::string replaced = DeviceIdentity::DeviceId();
    EXPECT_NE(replaced, "../../etc");
    EXPECT_EQ(replaced.size(), 32u);
    KeyValueStore::Close();
    EXPECT_FALSE(DeviceIdentity::DeviceModel().empty());
}

}  // namespace
