// The content sync: fetches the server's catalogue and every listed file
// that is newer than the stored copy, or that has no recorded version.
#pragma once

#include <string>

#include "core/app.h"

namespace app {

// Makes the folder `name` in the documents directory when it is missing.
void createFolder(App& app, const std::string& name);

enum class SyncVariant {
    Standard,  // files under base; fetches new and newer files
    InFolder,  // files under base + folder + "/"; fetches only newer files
};

// Starts the sync and returns at once; completions arrive later.
void checkVersionAndDownloadData(App& app, const std::string& base, const std::string& folder,
                                 const std::string& catalogueName,
                                 SyncVariant variant = SyncVariant::Standard);

// The address of a content file: the part of its name before the first full
// stop URL-encoded (the server reads its "+" as a space), the rest as it
// stands but for what may not stand in a URL path, which is percent-encoded.
std::string contentFileUrl(const std::string& base, const std::string& fileName);

}  // namespace app
