#pragma once
// A store file of the running test's own, named after it, in the data folder tests run with
// (XDG_DATA_HOME, else the temporary folder); any file left by an earlier run is removed.

#include <filesystem>

namespace TestSupport {

std::filesystem::path TestStoreFile();

}  // namespace TestSupport
