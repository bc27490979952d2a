/*
 * Runs the art build from the command line: finished art is copied, sprites and sounds are
 * composed, and then the pictures are baked. Faults gather in the build and are printed together
 * at the end.
 */
#include "content/art/SoundComposer.h"
#include "content/art/SpriteComposer.h"

#include <cstdlib>
#include <iostream>

using namespace velmor::content;

int main(int argc, char** argv)
try {
    if (argc != 6) {
        std::cerr << "Usage: velmor-art ART_FOLDER ICON_SET SHARE_FOLDER LAYOUTS_FOLDER CACHE_FOLDER\n";
        return EXIT_FAILURE;
    }

    ArtBuild build(argv[1], argv[3], argv[4], argv[5]);
    CopyFinishedArt(build);
    ComposeSprites(build, argv[2]);
    ComposeSounds(build);
    build.BakePictures();

    for (const std::string& error : build.Faults.Errors())
        std::cerr << error << '\n';
    if (!build.Faults.Errors().empty())
        return EXIT_FAILURE;
    // Reached only without faults; a failed run returns before Finish.
    build.Finish();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "velmor-art: " << error.what() << '\n';
    return EXIT_FAILURE;
}
