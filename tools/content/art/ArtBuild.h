#pragma once

#include "content/Diagnostics.h"
#include "content/Files.h"
#include "content/art/LayoutSizes.h"
#include "engine/resources/PictureBaking.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmor::content {

/// What the steps of one art run work with: the sources, and the resources and bundles that they fill.
class ArtBuild {
public:
    /// Pictures are baked at the sizes that the layouts below `layouts` ask for. A `cache` folder keeps what
    /// earlier runs baked, so that only a changed drawing is drawn again.
    ArtBuild(Path sources, Path share, Path layouts = {}, Path cache = {});

    /// "bundles/B/P" becomes the entry P of bundle B; any other name becomes the resource of that path. An SVG or
    /// PNG picture is baked by `Finish`.
    void Add(const std::string& name, const std::string& extension, std::string_view bytes, const Place& place);

    /// Takes the name, as `Add` would, and reports a name that leaves its folder or is taken.
    bool Claim(const std::string& name, const Place& place);

    /// Draws each picture added so far at its sizes, and reports those that cannot be read.
    void BakePictures();

    /// Bakes what is left, writes the bundles' manifest and deletes what only earlier runs made.
    void Finish();

    Path Sources;
    Diagnostics Faults;

private:
    struct Picture {
        std::string Name;
        std::string Extension;
        std::string Source;
        Place Where;
        std::string Baked;
        Path Kept;
        std::string Fault;
    };

    void Write(const std::string& name, const std::string& extension, std::string_view bytes);
    void Bake(Picture& picture, const PictureSource& source, const std::set<UnitBox>& boxes) const;

    Output share;
    Path layouts;
    Path cache;
    std::map<std::string, Place> added;
    std::map<std::string, std::vector<std::string>> bundleEntries;
    std::vector<Picture> pictures;
    std::set<Path> keptThisRun;
};

/// Takes over the finished pictures and sounds below the sources as they are.
void CopyFinishedArt(ArtBuild& build);

} // namespace velmor::content
