#include "engine/scene/Scene.h"
#include "support/TestServices.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velmor {
namespace {

// Qt's network thread asks the application for its error texts at any time, and so reaches the layouts' catalogue
// while the language changes or the scene is taken down and made again.
TEST(TranslationThreads, TextsAreAskedForSafelyWhileTheLanguageChangesAndScenesComeAndGo)
{
    constexpr int Scenes = 40;
    TestServices services;
    Scene::StartPlatform();
    std::atomic<bool> done = false;
    std::jthread asker([&] {
        while (!done)
            QCoreApplication::translate("QAbstractSocket", "Gold");
    });
    for (int round = 0; round < Scenes; ++round) {
        Scene scene({.stepped = true});
        for (const char* language : {"vi", "en", "vi"})
            scene.SetTranslation(language);
    }
    done = true;
}

} // namespace
} // namespace velmor
