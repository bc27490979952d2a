#include "engine/scene/Renderer.h"

#include "engine/core/Log.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

namespace velmor {

bool HoldsGpu(const std::string& deviceFolder)
{
    const QDir devices(QString::fromStdString(deviceFolder));
    return !QDir(devices.filePath("dri")).entryList({"card*", "renderD*"}, QDir::System | QDir::Files).isEmpty() ||
           !devices.entryList({"nvidia[0-9]*"}, QDir::System | QDir::Files).isEmpty();
}

void ChooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    // Phones and other platforms name their GPUs differently. Asking OpenGL itself which renderer it has would load
    // the software rasteriser, which then stays in memory (some 50 MB) whichever renderer draws.
    const QString platform = QGuiApplication::platformName();
    if ((platform != "xcb" && platform != "wayland") || HoldsGpu("/dev"))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Log::Info("There is no GPU here, so Qt Quick draws in software");
}

} // namespace velmor
