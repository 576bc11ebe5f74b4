/*
 * Dumps without indentation or ASCII escapes, so Chinese text stays readable.
 */
#include "core/jsonText.h"

namespace app {

std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
