#pragma once

#include "content/Catalogue.h"
#include "content/Diagnostics.h"
#include "content/Files.h"

#include <vector>

namespace velmor::content {

/// What every step of one run works with.
struct Build {
    Build(Path assets, Path share);
    Build(const Build&) = delete;

    /// Writes what the client loads as the resource `path`.
    void WriteResource(std::string_view path, std::string_view extension, std::string_view bytes);

    Path Assets;
    Output Share;
    Diagnostics Faults;
    /// By language id.
    std::vector<Catalogue> Catalogues;
};

} // namespace velmor::content
