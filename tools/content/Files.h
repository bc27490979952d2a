#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::content {

using Path = std::filesystem::path;

/// Throws when the file cannot be read.
std::string ReadFile(const Path& file);
/// Makes the folders on the way. Throws when the file cannot be written.
void WriteFile(const Path& file, std::string_view bytes);

/// The files with that extension anywhere below a folder, sorted. None when the folder does not exist.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension);

/// The folder that a run fills.
class Output {
public:
    /// Each tool that fills the folder keeps its own list of what it wrote.
    explicit Output(Path folder, std::string listName = ".content-files")
        : folder(std::move(folder)), listName(std::move(listName))
    {
    }

    /// Throws when the file cannot be written.
    void Write(const Path& relative, std::string_view bytes);

    /// Deletes what the previous run wrote and this one did not.
    void RemoveStale();

private:
    Path folder;
    std::string listName;
    std::set<std::string> written;
};

} // namespace velmor::content
