#pragma once

#include <string>

#include "engine/platform.h"

namespace app::uuid4 {

// A new device identifier: an RFC 4122 version-4 UUID in upper case, its
// random bits from the system's secure random source.
std::string getUUID(engine::System& system);

}  // namespace app::uuid4
