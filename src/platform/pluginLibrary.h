// Finds one of our plugin libraries and resolves its factory. Shared by the
// web view and media loaders.
#pragma once

#include <QtGlobal>
#include <string>

namespace platform {

struct PluginEntry {
    QFunctionPointer entry = nullptr;  // null when the plugin is unavailable
    std::string error;                 // why, for the log
};

// Looks beside the binary first (applicationDirPath()/plugins, where an
// installed app keeps them), then in the build's plugin folder. A loaded
// library stays loaded for the life of the process.
PluginEntry resolvePluginEntry(const char* library, const char* entry);

}  // namespace platform
