#pragma once

#include "content/Diagnostics.h"
#include "content/Files.h"

#include <map>
#include <string>
#include <vector>

namespace velmor::content {

/// What the steps of one art run work with: the sources, and the resources and bundles that they fill.
class ArtBuild {
public:
    ArtBuild(Path sources, Path share);

    /// "bundles/B/P" becomes the entry P of bundle B; any other name becomes the resource of that path.
    void Add(const std::string& name, const std::string& extension, std::string_view bytes, const Place& place);

    /// Writes the bundles' manifest and deletes what only earlier runs made.
    void Finish();

    Path Sources;
    Diagnostics Faults;

private:
    Output share;
    std::map<std::string, Place> added;
    std::map<std::string, std::vector<std::string>> bundleEntries;
};

/// Takes over the finished pictures and sounds below the sources as they are.
void CopyFinishedArt(ArtBuild& build);

} // namespace velmor::content
