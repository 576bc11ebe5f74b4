// Finds one of our plugin libraries and makes its plugin object. Shared by
// the web view, media and networking loaders.
#pragma once

#include <QtGlobal>
#include <memory>
#include <string>
#include <type_traits>

namespace platform {

struct PluginEntry {
    QFunctionPointer entry = nullptr;  // null when the plugin is unavailable
    std::string error;                 // why, for the log
};

// Looks beside the binary first (applicationDirPath()/plugins, where an
// installed app keeps them), then in the build's plugin folder. A loaded
// library stays loaded for the life of the process.
PluginEntry resolvePluginEntry(const char* library, const char* entry);

// The plugin object that `library`'s factory `entry` (of type Factory) makes
// from `args`; null, with the reason in `error`, when the library or its
// factory cannot be found.
template <typename Factory, typename... Args>
auto loadPlugin(const char* library, const char* entry, std::string& error, const Args&... args)
    -> std::unique_ptr<std::remove_pointer_t<std::invoke_result_t<Factory, const Args&...>>> {
    using Plugin = std::remove_pointer_t<std::invoke_result_t<Factory, const Args&...>>;
    PluginEntry found = resolvePluginEntry(library, entry);
    if (!found.entry) {
        error = found.error;
        return nullptr;
    }
    return std::unique_ptr<Plugin>(reinterpret_cast<Factory>(found.entry)(args...));
}

}  // namespace platform
