// Copying the shipped content from the bundle into the documents directory.
#pragma once

#include <optional>
#include <string>

#include "core/app.h"

namespace app {

enum class Base { Bundle, Documents };

enum class CopyResult {
    SourceMissing,  // the source cannot be read
    Exists,         // the destination exists and may not be replaced
    Failed,
    Copied,
};

// Copies src (relative to srcBase) to dst (relative to dstBase); the
// destination is replaced atomically, and only when `overwrite` allows it.
CopyResult copyFile(App& app, const std::string& src, Base srcBase, const std::string& dst,
                    Base dstBase, bool overwrite);

// Copies every file the shipped catalogue lists that is not stored yet,
// records the shipped versions where none is recorded, then the catalogue.
void copyShippedContent(App& app);

}  // namespace app
