#include "lib/showBtnWords.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"
#include "lib/lineBands.h"
#include "lib/scrollHandOff.h"
#include "lib/webDictionary.h"

namespace app {

using engine::Color;
using engine::TouchEvent;

namespace {

const std::string kIdeographicSpace = "\u3000";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void eraseAll(std::string& text, std::string_view what) {
    replaceAll(text, what, "");
}

// Every piece of the result ends in exactly one space, and every line feed
// stands in a piece of its own ("\n "). The last step keeps a line feed that
// had single spaces on both sides from making blank words.
std::string prepare(std::string text) {
    text += ' ';
    replaceAll(text, "；", "; ");
    replaceAll(text, "_", "_____");
    replaceAll(text, "\n", " \n ");
    replaceAll(text, "  \n  ", " \n ");
    return text;
}

std::vector<std::string> pieces(const std::string& prepared) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t space = prepared.find(' '); space != std::string::npos;
         space = prepared.find(' ', start)) {
        out.push_back(prepared.substr(start, space + 1 - start));
        start = space + 1;
    }
    return out;
}

// "3. " for the numbers 1 to 10: a numbered blank once its star is gone.
std::optional<std::string> blankNumber(const std::string& piece) {
    if (!piece.ends_with(". ")) return std::nullopt;
    std::string number = piece.substr(0, piece.size() - 2);
    for (int n = 1; n <= 10; ++n)
        if (number == std::to_string(n)) return number;
    return std::nullopt;
}

struct Look {
    std::string label;
    bool red = false;
    bool italic = false;
};

Look lookOf(std::string piece) {
    Look look;
    if (piece.find('*') != std::string::npos) {
        eraseAll(piece, "*");
        if (auto number = blankNumber(piece)) piece = "  (" + *number + ")    ";
        look.red = true;
    }
    if (piece.find('^') != std::string::npos) {
        eraseAll(piece, "^");
        look.italic = true;
        look.red = false;
    }
    look.label = std::move(piece);
    return look;
}

// The word a tapped label looks up, or nothing for blanks, years and the
// blanks to fill in.
std::optional<std::string> lookUpWord(std::string label) {
    eraseAll(label, " ");
    if (label.empty() || label.find("年") != std::string::npos ||
        label.find('_') != std::string::npos)
        return std::nullopt;
    eraseAll(label, kIdeographicSpace);
    if (label.empty()) return std::nullopt;
    return label;
}

struct Placed {
    std::shared_ptr<engine::Button> item;
    double x = 0, width = 0;
};

// Spreads a wrapped line so that it spans `width` from its first item. A
// line of one item stays as it is.
void justify(std::vector<Placed>& line, double width) {
    if (line.size() < 2) return;
    double total = 0;
    for (const Placed& p : line) total += p.width;
    double gap = (width - total) / static_cast<double>(line.size() - 1);
    for (size_t i = 1; i < line.size(); ++i) {
        line[i].x = line[i - 1].x + line[i - 1].width + gap;
        line[i].item->x = line[i].x;
    }
}

std::shared_ptr<engine::Button> makeItem(App& app, const Look& look, double size,
                                         engine::Group& group, engine::ScrollView& scroller) {
    const AppState& s = app.state;
    std::weak_ptr<engine::Group> weakGroup =
        std::static_pointer_cast<engine::Group>(group.shared_from_this());
    auto item = engine::Button::make(
        app.engine, group,
        {.label = look.label,
         .font = look.italic ? engine::Font{"Times-Italic"} : engine::Font::system(),
         .fontSize = size,
         .labelDefault =
             look.red ? Color{1, 0.15, 0.15, 1} : Color::grey(std::abs(0.88 - s.theme.mainBgColor)),
         .labelOver = Color::grey(0.5),
         .onRelease =
             [&app, weakGroup, label = look.label](const TouchEvent&) {
                 if (auto word = lookUpWord(label))
                     webDictionary(app, *word, weakGroup.lock().get());
             },
         .onEvent = handDragsTo(scroller)});
    // Placed by the label's left edge and vertical centre.
    item->labelText()->anchorX = 0;
    return item;
}

}  // namespace

double showBtnWords2(App& app, const std::optional<std::string>& text, double left, double y,
                     double width, engine::Group& group, engine::ScrollView& scroller,
                     std::optional<double> fontSize) {
    if (!text) return y;
    AppState& s = app.state;
    const double size = fontSize.value_or(16 * s.layout.ipadScale);

    double lineY = y;
    std::vector<engine::ObjectPtr> words;
    std::vector<Placed> line;
    // The item before the next one: a paragraph break is an item of no
    // width that shows nothing, so only its place is kept.
    Placed previous;
    bool first = true;
    for (const std::string& piece : pieces(prepare(*text))) {
        if (piece.front() == '\n') {
            lineY += 2.3 * size * s.layout.a;
            previous = {nullptr, left - 7, 0};
            line.clear();  // the line a break ends keeps its natural spacing
            s.study.nowYY = lineY;
            first = false;
            continue;
        }
        auto item = makeItem(app, lookOf(piece), size, group, scroller);
        Placed placed{item, 0, item->labelText()->width()};
        if (first) {
            placed.x = left - 2;
            first = false;
        } else if (previous.x + previous.width + placed.width > width + 15) {
            placed.x = left - 2;
            lineY += 1.318 * size * s.layout.a;
            justify(line, width);
            line.clear();
        } else {
            placed.x = previous.x + previous.width;
        }
        item->x = placed.x;
        item->y = lineY;
        words.push_back(item);
        line.push_back(placed);
        previous = placed;
        s.study.nowYY = lineY;
    }
    keepTouchesInLineBands(words);
    return lineY;
}

}  // namespace app
