/*
 * Draws two 64-bit random values, sets the version and variant bits over them and prints the
 * result as hexadecimal groups.
 */
#include "shell/uuid4.h"

#include <cstdio>

namespace app::uuid4 {

std::string getUUID(engine::System& system) {
    uint64_t hi = system.secureRandom64();
    uint64_t lo = system.secureRandom64();
    unsigned a = hi >> 48 & 0xFFFF, b = hi >> 32 & 0xFFFF, c = hi >> 16 & 0xFFFF;
    unsigned version = 0x4000 | (hi & 0x0FFF);         // 0100 and 12 random bits
    unsigned variant = 0x8000 | (lo >> 48 & 0x3FFF);   // 10 and 14 random bits
    unsigned long long node = lo & 0xFFFFFFFFFFFFull;  // six random bytes
    // 36 characters (8-4-4-4-12 digits and four hyphens) and the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%04X%04X-%04X-%04X-%04X-%012llX", a, b, c, version, variant,
                  node);
    return text;
}

}  // namespace app::uuid4
