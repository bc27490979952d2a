#pragma once

#include <string>
#include <string_view>

namespace velmor {

/// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string Path(const std::string& file) const { return path + "/" + file; }
    /// Makes the folders on the way too.
    void Write(const std::string& file, std::string_view contents) const;

private:
    std::string path;
};

} // namespace velmor
