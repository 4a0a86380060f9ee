#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/storage/KeyValueStore.h"

namespace TestSupport {

namespace {

std::string FolderName() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "wc-" + std::to_string(getpid());
    if (info)
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name) {
        if (c == '/')
            c = '_';  // parameterised names
    }
    return name;
}

}  // namespace

TestFolder::TestFolder() : path_(std::filesystem::path(testing::TempDir()) / FolderName()) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
    Engine::KeyValueStore::Close();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool TestFolder::OpenStore() const {
    const bool opened = Engine::KeyValueStore::Open(StoreFile());
    EXPECT_TRUE(opened) << StoreFile();
    return opened;
}

bool TestFolder::ReopenStore() const {
    Engine::KeyValueStore::Close();
    return OpenStore();
}

}  // namespace TestSupport
