/*
 * Passes the value straight on to the alert module's logging function.
 */
#include "lib/mimi.h"

namespace app::mimi {

void ssaaa(App& app, const std::string& value) {
    app::ssaaa(app, value);
}

}  // namespace app::mimi
