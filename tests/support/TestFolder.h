#pragma once
// A folder of the running test's own, empty at the start and removed at the end, with a place
// for the key-value store's file. Parallel test programs and tests never share one.

#include <filesystem>

namespace TestSupport {

class TestFolder {
public:
    TestFolder();
    // Closes the store first, so no file of it stays open in the folder.
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path StoreFile() const { return path_ / "prefs.db"; }

    // Opens the key-value store on StoreFile; false (and a test failure) when it cannot.
    bool OpenStore() const;
    // Closes the store, writing what is pending, and opens it again: the next launch of the game.
    bool ReopenStore() const;

private:
    std::filesystem::path path_;
};

}  // namespace TestSupport
