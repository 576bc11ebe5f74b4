/*
 * Lays a quote out as tappable words and records where its last line ended.
 */
#include "lookup/mottoLayout.h"

#include "lib/serifWords.h"
#include "lib/webDictionary.h"

namespace app::motto {

double showBtnWords2(App& app, const std::string& text, double left, double y, double width,
                     engine::Group& group) {
    // Held weakly so that the callback does not keep the group alive; once the group is gone,
    // webDictionary gets a null pointer.
    std::weak_ptr<engine::Group> weakGroup =
        std::static_pointer_cast<engine::Group>(group.shared_from_this());
    const double lastLine = serifWords::layOut(
        app, text, left, y, width, group, "quoteWord", [&app, weakGroup](const std::string& word) {
            if (serifWords::opensDictionary(word)) webDictionary(app, word, weakGroup.lock().get());
        });
    app.state.study.nowYY = lastLine;
    return lastLine;
}

}  // namespace app::motto
