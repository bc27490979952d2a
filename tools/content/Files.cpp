/*
 * Reads, writes and lists files for the content tools, and keeps an output folder in step with the
 * latest run. Write records each path, and RemoveStale must come after the last Write, because it
 * deletes listed files that were not recorded.
 */
#include "content/Files.h"

#include "base/Strings.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmor::content {

void WriteFile(const Path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing brings a failure of the buffered write to light while it can still be thrown.
    if (!(stream << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps runs repeatable.
    std::ranges::sort(files);
    return files;
}

void Output::Write(const Path& relative, std::string_view bytes)
{
    WriteFile(folder / relative, bytes);
    written.insert(relative.generic_string());
}

void Output::RemoveStale()
{
    const Path list = folder / listName;
    if (std::filesystem::exists(list)) {
        for (const std::string& file : Split(ReadFile(list), "\n")) {
            if (!file.empty() && !written.contains(file))
                std::filesystem::remove(folder / file);
        }
    }
    // Replaced last, so if a removal throws, the old list remains for the next run.
    WriteFile(list, Join({written.begin(), written.end()}, "\n"));
}

} // namespace velmor::content
