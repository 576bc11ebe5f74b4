#include "lookup/mottoLayout.h"

#include <cmath>
#include <string_view>

#include "engine/widgets/button.h"
#include "lib/webDictionary.h"

namespace app {

using engine::Color;

namespace {

const std::string kVolume = "Vol. ";
constexpr double kFontSize = 16.8;  // x ipadScale
constexpr double kLineStep = 20;    // x a

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void eraseAll(std::string& text, std::string_view what) {
    replaceAll(text, what, "");
}

std::string prepare(std::string text) {
    text += ' ';
    replaceAll(text, "(", " (");
    replaceAll(text, "；", "; ");
    replaceAll(text, "_", "_____");
    return text;
}

struct Placed {
    std::shared_ptr<engine::Button> item;  // none for a line break
    double x = 0, width = 0;
};

// Spreads a wrapped line to `width` from its first piece, which stays.
void spread(std::vector<Placed>& line, double width) {
    if (line.size() < 2) return;
    double total = 0;
    for (const Placed& p : line) total += p.width;
    const double gap = (width - total) / static_cast<double>(line.size() - 1);
    for (size_t i = 1; i < line.size(); ++i) {
        line[i].x = line[i - 1].x + line[i - 1].width + gap;
        if (line[i].item) line[i].item->x = line[i].x;
    }
}

}  // namespace

std::vector<QuotePiece> quotePieces(const std::string& text) {
    const std::string prepared = prepare(text);
    std::vector<QuotePiece> out;
    bool sourceReached = false;
    size_t start = 0;
    for (size_t space = prepared.find(' '); space != std::string::npos;
         space = prepared.find(' ', start)) {
        QuotePiece piece{prepared.substr(start, space + 1 - start)};
        start = space + 1;
        if (piece.label == "\n ") {
            out.push_back({"", false, sourceReached, true});
            continue;
        }
        const bool starred = piece.label.find('*') != std::string::npos;
        if (starred && !sourceReached) {
            piece.red = true;
            eraseAll(piece.label, ".");
            eraseAll(piece.label, ",");
        }
        eraseAll(piece.label, "*");
        if (piece.label.find(kVolume) != std::string::npos) sourceReached = true;
        piece.italic = sourceReached;
        out.push_back(std::move(piece));
    }
    return out;
}

std::optional<std::string> quoteLookUp(const std::string& label) {
    std::string word = label;
    eraseAll(word, " ");
    if (word.empty()) return std::nullopt;
    for (std::string_view skipped : {"年", "_", "("})
        if (word.find(skipped) != std::string::npos) return std::nullopt;
    return word;
}

double motto::showBtnWords2(App& app, const std::string& text, double left, double y, double width,
                            engine::Group& group) {
    AppState& s = app.state;
    const double size = kFontSize * s.layout.ipadScale;
    const double step = kLineStep * s.layout.a;
    const Color ink = Color::grey(std::abs(1 - s.theme.mainBgColor));
    std::weak_ptr<engine::Group> weakGroup =
        std::static_pointer_cast<engine::Group>(group.shared_from_this());

    double lineY = y;
    std::vector<Placed> line;
    Placed previous;
    bool first = true;
    for (const QuotePiece& piece : quotePieces(text)) {
        if (piece.lineBreak) {
            lineY += step;
            previous = {nullptr, left - 7, 0};
            line = {previous};
            first = false;
            continue;
        }
        auto item = engine::Button::make(
            app.engine, group,
            {.label = piece.label,
             .font = engine::Font{piece.italic ? "Times-Italic" : "Times"},
             .fontSize = size,
             .labelDefault = piece.red ? Color{1, 0, 0, 1} : ink,
             .labelOver = Color::grey(0.5),
             .onRelease = [&app, weakGroup, label = piece.label](const engine::TouchEvent&) {
                 if (auto word = quoteLookUp(label))
                     webDictionary(app, *word, weakGroup.lock().get());
             }});
        item->labelText()->anchorX = 0;
        Placed placed{item, left - 2, item->labelText()->width()};
        if (!first) {
            if (previous.x + previous.width + placed.width > width + 15) {
                lineY += step;
                spread(line, width);
                line.clear();
            } else {
                placed.x = previous.x + previous.width;
            }
        }
        first = false;
        item->x = placed.x;
        item->y = lineY;
        line.push_back(placed);
        previous = placed;
    }
    s.study.nowYY = lineY;
    return lineY;
}

}  // namespace app
