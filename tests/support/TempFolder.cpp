/*
 * Gives a test its own randomly named folder and deletes it with its contents afterwards.
 */
#include "support/TempFolder.h"

#include "engine/core/Random.h"

#include <filesystem>
#include <fstream>

namespace velmor {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / ("velmor-test-" + SecureRandomHex(8)))
{
    fs::create_directory(path);
}

TempFolder::~TempFolder()
{
    // Takes the error so that failed cleanup does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& file, std::string_view contents) const
{
    // Creates missing parents, so nested names work.
    fs::create_directories(fs::path(Path(file)).parent_path());
    std::ofstream(Path(file), std::ios::binary) << contents;
}

} // namespace velmor
