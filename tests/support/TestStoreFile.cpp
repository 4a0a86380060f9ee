#include "tests/support/TestStoreFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace TestSupport {

std::filesystem::path TestStoreFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder = dataHome ? dataHome : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        c = c == '/' ? '_' : c;
    std::filesystem::path file = folder / (name + ".db");
    std::filesystem::remove(file);
    return file;
}

}  // namespace TestSupport
