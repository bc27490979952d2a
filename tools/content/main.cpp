/*
 * Runs the content build from the command line: tables, texts, layout texts and JSON resources go
 * through one shared Build, whose faults are printed together at the end.
 */
#include "content/JsonResources.h"
#include "content/TableCompiler.h"
#include "content/TextCompiler.h"

#include <cstdlib>
#include <iostream>

using namespace velmor::content;

int main(int argc, char** argv)
try {
    if (argc != 3) {
        std::cerr << "Usage: velmor-content ASSETS_FOLDER SHARE_FOLDER\n";
        return EXIT_FAILURE;
    }

    Build build(argv[1], argv[2]);
    CompileTables(build);
    CompileTexts(build);
    CompileLayoutTexts(build);
    CopyJsonResources(build);

    for (const std::string& error : build.Faults.Errors())
        std::cerr << error << '\n';
    if (!build.Faults.Errors().empty())
        return EXIT_FAILURE;
    // Comes last and only without faults, so a failed run removes no stale files.
    build.Share.RemoveStale();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "velmor-content: " << error.what() << '\n';
    return EXIT_FAILURE;
}
