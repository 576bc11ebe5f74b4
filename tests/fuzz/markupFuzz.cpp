// Sentence markup laid out as tappable words: the first three bytes of the
// input choose the left margin, the width and the text size, the rest is
// the marked-up text.
#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "fuzzSupport.h"
#include "lib/showBtnWords.h"

namespace {

struct Item {
    std::string label;
    double x, y, width;
};

std::vector<Item> itemsOf(engine::Group& group) {
    std::vector<Item> items;
    for (const auto& child : group.children())
        if (auto button = std::dynamic_pointer_cast<engine::Button>(child))
            items.push_back(
                {button->labelText()->text(), button->x, button->y, button->labelText()->width()});
    return items;
}

bool near(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const double left = data[0] % 41, width = 100 + data[1] % 241, fontSize = 8 + data[2] % 23;
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);

    fuzz::Sandbox sandbox;
    fuzz::FuzzApp f(sandbox);
    app::App& app = f.app();
    auto& e = *f.bare.engine;
    auto view = engine::ScrollView::make(e, *e.stage().sceneLayer(),
                                         {.left = 0, .top = 0, .width = 320, .height = 480});
    const double top = 100;
    const double y =
        app::showBtnWords2(app, text, left, top, width, view->content(), *view, fontSize);
    fuzz::check(std::isfinite(y) && y >= top, "the last line is above the first");
    fuzz::check(y == app.state.study.nowYY, "nowYY is not the last line");

    std::vector<Item> items = itemsOf(view->content());
    fuzz::check(!items.empty(), "a text laid out no word");
    for (const Item& item : items) {
        fuzz::check(item.label.find_first_of("*^\n") == std::string::npos,
                    "a mark is shown: " + item.label);
        fuzz::check(std::count(item.label.begin(), item.label.end(), '_') % 5 == 0,
                    "a blank is not five underscores wide: " + item.label);
        fuzz::check(std::isfinite(item.x) && std::isfinite(item.y), "a word has no place");
    }
    // A line that a wrap ends (the next line follows one line height below)
    // is justified: its last word ends `width` from where its first begins.
    const double wrapStep = 1.318 * fontSize * app.state.layout.a;
    size_t begin = 0;
    while (begin < items.size()) {
        size_t end = begin + 1;
        while (end < items.size() && items[end].y == items[begin].y) ++end;
        if (end < items.size() && end - begin >= 2 && near(items[end].y - items[begin].y, wrapStep))
            fuzz::check(near(items[end - 1].x + items[end - 1].width, items[begin].x + width),
                        "a wrapped line is not justified");
        begin = end;
    }
    return 0;
}
