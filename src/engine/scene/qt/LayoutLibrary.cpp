#include "engine/scene/qt/LayoutLibrary.h"

#include "base/Format.h"
#include "engine/Services.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/qt/Convert.h"
#include "engine/widgets/qt/PictureCache.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

#ifdef VELMOR_COMPILED_LAYOUTS
// Outside any namespace, as Qt's macro needs. Naming them also keeps the linker from dropping them.
static void LoadCompiledLayouts()
{
    Q_INIT_RESOURCE(velmor_layouts);
    Q_INIT_RESOURCE(qmlcache_velmor_layouts);
}
#endif

namespace velmor {
namespace {

constexpr const char* ModuleName = "Velmor";
/// A singleton, which the module's qmldir declares.
const QString ThemeLayout = "Theme";

#ifdef VELMOR_COMPILED_LAYOUTS
/// The client carries the module, its layouts compiled at build time.
QString ModulesFolder()
{
    LoadCompiledLayouts();
    return ":/velmor/qml";
}
#else
/// The module links to the layouts' sources, so that an edited layout shows at the next start.
QString ModulesFolder()
{
    return QDir::cleanPath(ToQString(Resources::DefaultShareFolder()) + "/qml");
}
#endif

QUrl UrlOf(const QString& file)
{
    return file.startsWith(":/") ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
}

} // namespace

QString LayoutLibrary::Catalogue::translate(const char*, const char* english, const char*, int) const
{
    const std::shared_lock lock(guard);
    return texts.value(QString::fromUtf8(english));
}

void LayoutLibrary::Catalogue::Replace(QHash<QString, QString> replacement)
{
    const std::scoped_lock lock(guard);
    texts.swap(replacement);
}

LayoutLibrary::LayoutLibrary()
{
    const QString modules = ModulesFolder();
    engine.addImportPath(UrlOf(modules).toString());
    PictureCache::ServeTextImages(engine);
    AddFolder(modules + "/Velmor/ui");
    RegisterModuleTypes();
    QCoreApplication::installTranslator(&catalogue);
}

void LayoutLibrary::RegisterModuleTypes() const
{
    // Types stay registered for the process, and every scene finds the same files.
    static const bool registered = [this] {
        for (auto file = files.begin(); file != files.end(); ++file)
            if (file.key() != ThemeLayout)
                qmlRegisterType(file.value(), ModuleName, 1, 0, file.key().toUtf8().constData());
        return true;
    }();
    (void)registered;
}

LayoutLibrary::~LayoutLibrary()
{
    // Before the catalogue's texts go: QTranslator itself leaves the application only after them.
    QCoreApplication::removeTranslator(&catalogue);
}

QString LayoutLibrary::NameOf(std::string_view path)
{
    const QStringList steps = ToQString(path).split('/');
    const QString languageSuffix = '_' + steps.first();
    QString name = steps.last();
    if (name.endsWith(languageSuffix))
        name.chop(languageSuffix.size());
    // Numbered layouts, such as the battle maps, would clash across folders and make no type name: "Maps/3" is Maps3.
    bool numbered = false;
    name.toInt(&numbered);
    if (numbered && steps.size() > 1)
        name.prepend(steps.at(steps.size() - 2));
    return name;
}

void LayoutLibrary::AddFolder(const QString& folder)
{
    for (QDirIterator entry(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        const QFileInfo file = entry.nextFileInfo();
        files.insert(file.baseName(), UrlOf(file.filePath()));
    }
}

QQmlComponent& LayoutLibrary::Compile(const QString& name, QQmlComponent::CompilationMode mode)
{
    return *(components[name] = std::make_unique<QQmlComponent>(&engine, files.value(name), mode));
}

QQmlComponent& LayoutLibrary::Load(const QString& name)
{
    if (!files.contains(name))
        throw LayoutError("there is no such layout");
    const bool compiled = components.contains(name) && !IsLoading(name);
    QQmlComponent& component = compiled ? *components.at(name) : Compile(name, QQmlComponent::PreferSynchronous);
    if (!component.isReady())
        throw LayoutError(component.errorString().trimmed().toStdString());
    return component;
}

void LayoutLibrary::LoadAsync(const QString& name)
{
    if (files.contains(name) && !components.contains(name))
        Compile(name, QQmlComponent::Asynchronous);
}

bool LayoutLibrary::IsLoading(const QString& name) const
{
    return components.contains(name) && components.at(name)->isLoading();
}

void LayoutLibrary::SetTranslation(std::string_view name)
{
    const std::string json = Services::Current().Resources().LoadText(Format("Translations/{0}", name)).value_or("");
    const QJsonObject entries = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    QHash<QString, QString> texts;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        texts.insert(entry.key(), entry.value().toString());
    catalogue.Replace(std::move(texts));
    engine.retranslate();
}

} // namespace velmor
