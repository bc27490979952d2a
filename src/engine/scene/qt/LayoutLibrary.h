#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTranslator>

#include <map>
#include <memory>
#include <shared_mutex>

namespace velmor {

/// Finds, compiles and translates the layouts.
class LayoutLibrary {
public:
    LayoutLibrary();
    ~LayoutLibrary();

    /// The layout that a resource path stands for.
    static QString NameOf(std::string_view path);

    QList<QUrl> Files() const { return files.values(); }
    /// Layouts that are not part of the game, such as a test's.
    void AddFolder(const QString& folder);

    /// Throws `LayoutError`.
    QQmlComponent& Load(const QString& name);
    void LoadAsync(const QString& name);
    bool IsLoading(const QString& name) const;

    void SetTranslation(std::string_view catalogue);
    /// Frees what the layouts' scripts no longer reach, at once rather than when Qt's collector decides to.
    void CollectGarbage() { engine.collectGarbage(); }

private:
    /// One catalogue serves every layout, so a text's file plays no part in finding it. Qt asks it from any thread
    /// (the network's error texts), also while the language changes or the scene goes.
    struct Catalogue final : QTranslator {
        QString translate(const char*, const char* english, const char*, int) const override;
        bool isEmpty() const override { return false; }
        void Replace(QHash<QString, QString> replacement);

    private:
        mutable std::shared_mutex guard;
        QHash<QString, QString> texts;
    };

    QQmlComponent& Compile(const QString& name, QQmlComponent::CompilationMode mode);
    /// Each layout of the game is a type of the module Velmor.
    void RegisterModuleTypes() const;

    Catalogue catalogue;
    QQmlEngine engine;
    QMap<QString, QUrl> files;
    std::map<QString, std::unique_ptr<QQmlComponent>> components;
};

} // namespace velmor
