/*
 * Searches the plugin folders in order for a library that both loads and exports the wanted entry,
 * collecting the reason for each failure.
 */
#include "platform/pluginLibrary.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace platform {

PluginEntry resolvePluginEntry(const char* library, const char* entry) {
    QStringList folders;
    // applicationDirPath() needs an application object; without one, only the build's folder is
    // searched.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    folders << QStringLiteral(LEXICON_PLUGIN_DIR);
    folders.removeDuplicates();

    QStringList failures;
    for (const QString& folder : folders) {
        // QLibrary adds the platform's prefix and suffix (lib...so).
        QLibrary lib(folder + u'/' + QLatin1String(library));
        if (!lib.load()) {
            failures << lib.errorString();
            continue;
        }
        // A library without this entry, such as one with another version in its name, counts as a
        // failure and the next folder is tried. Destroying `lib` does not unload the library, so
        // the returned pointer stays valid.
        if (QFunctionPointer found = lib.resolve(entry)) return {found, {}};
        failures << lib.errorString();
    }
    return {nullptr, failures.join(QStringLiteral("; ")).toStdString()};
}

}  // namespace platform
