#include "engine/scene/Renderer.h"

#include "engine/core/Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>

namespace velmor {
namespace {

/// Words and phrases of the usual software rasterisers' renderer strings.
constexpr const char* SoftwareWords[] = {"llvmpipe", "softpipe", "swrast", "swr"};
constexpr const char* SoftwarePhrases[] = {"software rasterizer", "gdi generic"};

QString OpenGlRenderer()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.create() || !surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = QString::fromLatin1(name ? name : "");
    context.doneCurrent();
    return renderer;
}

} // namespace

bool IsSoftwareRasteriser(std::string_view openGlRenderer)
{
    const QString renderer = QString::fromUtf8(openGlRenderer.data(), qsizetype(openGlRenderer.size())).toLower();
    const QStringList words = renderer.split(QRegularExpression("[^a-z0-9]+"), Qt::SkipEmptyParts);
    return std::ranges::any_of(SoftwareWords, [&](const char* word) { return words.contains(QLatin1String(word)); }) ||
           std::ranges::any_of(SoftwarePhrases, [&](const char* phrase) { return renderer.contains(phrase); });
}

void ChooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal")
        return;
    const std::string renderer = OpenGlRenderer().toStdString();
    if (!IsSoftwareRasteriser(renderer))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Log::Info("OpenGL is drawn on the processor here (" + renderer + "), so Qt Quick draws in software");
}

} // namespace velmor
