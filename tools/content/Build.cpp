/*
 * Loads one catalogue for each language id when a run starts, and writes finished resources into
 * its output folder.
 */
#include "content/Build.h"

#include "base/Format.h"

namespace velmor::content {

Build::Build(Path assets, Path share) : Assets(std::move(assets)), Share(std::move(share))
{
    for (int id = 0; id < Locale::LanguageCount; ++id)
        Catalogues.emplace_back(Assets / "translations", Locale::LanguageOf(id), Faults);
    // Layout names must be known before Translate meets them in a table, or they would be reported
    // as untranslated.
    for (const Path& layout : FilesBelow(Assets / "ui", ".qml")) {
        for (Catalogue& catalogue : Catalogues)
            catalogue.AddScreenName(layout.stem().string());
    }
}

void Build::WriteResource(std::string_view path, std::string_view extension, std::string_view bytes)
{
    Share.Write(Format("resources/{0}{1}", path, extension), bytes);
}

} // namespace velmor::content
