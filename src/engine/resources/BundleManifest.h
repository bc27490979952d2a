#pragma once

#include <string>
#include <vector>

namespace velmor {

/// A bundle is a folder of pictures and sounds. Each sub-folder of pictures is an atlas.
struct BundleContents {
    struct Entry {
        std::string Atlas; // empty for a picture or sound of its own
        std::string Name;
        std::string File;
        bool IsSound = false;
    };

    std::string Name;
    std::string Variant;
    std::vector<Entry> Entries;

    /// The name under which Resources::FindSprite knows the entry: "Atlas-UI/item7", "background/bg1".
    std::string FullName(const Entry& entry) const;
};

/// The "manifest.json" of a folder of bundles.
struct BundleManifest {
    std::vector<BundleContents> Bundles;

    /// Throws when it is missing or damaged, or lists anything but pictures and sounds inside their bundle's folder.
    static BundleManifest Read(const std::string& folder);

    /// In the first of the variants that it has, else in any. Null when there is no such bundle.
    const BundleContents* Find(const std::string& name, const std::vector<std::string>& variants) const;
};

} // namespace velmor
