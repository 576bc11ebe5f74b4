/*
 * Walks UTF-8 text one character at a time by the length its lead byte gives, and places the
 * characters as separate text objects. Counting, splitting, cutting and layout all step by
 * characterLength, so they agree on where a character begins.
 */
#include "lib/label.h"

#include <algorithm>

namespace app {

namespace {

const double kLeft = 16;

// The bytes of the character that begins at `at`, as its lead byte says,
// and never more than the text has left.
size_t characterLength(const std::string& text, size_t at) {
    // Where char is signed, lead bytes would compare as negative without the cast. A stray
    // continuation byte gets length 1, so a walk through the text still moves on.
    const auto b = static_cast<unsigned char>(text[at]);
    size_t length = b >= 252 ? 6 : b >= 248 ? 5 : b >= 240 ? 4 : b >= 224 ? 3 : b >= 192 ? 2 : 1;
    return std::min(length, text.size() - at);
}

}  // namespace

std::vector<std::string> utf8Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t length = characterLength(text, at);
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

size_t utfstrlen(const std::string& text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += characterLength(text, at)) ++count;
    return count;
}

std::string subUTF8String(const std::string& text, long start, long count) {
    std::string out;
    long index = 0;
    for (size_t at = 0; at < text.size() && count > 0;) {
        size_t length = characterLength(text, at);
        // Characters count from 1, so start 2 and count 2 take "bc" from "abcd".
        if (++index >= start) {
            out.append(text, at, length);
            --count;
        }
        at += length;
    }
    return out;
}

std::vector<std::shared_ptr<engine::Text>> label2(App& app, const std::string& text,
                                                  double fontSize, double y, double width,
                                                  bool centre) {
    std::vector<std::shared_ptr<engine::Text>> out;
    bool bold = false;
    double line = y;
    for (const std::string& c : utf8Characters(text)) {
        if (c == "*") {
            bold = !bold;
            continue;
        }
        auto t = std::make_shared<engine::Text>(app.platform.textMetrics);
        t->setFont(bold ? engine::Font::systemBold() : engine::Font::system());
        t->setFontSize(fontSize);
        t->setText(c);
        t->fill = engine::Color{0, 0, 0, 1};
        t->alpha = bold ? 1 : 0.7;
        const double w = t->width();
        if (out.empty()) {
            t->x = kLeft + w / 2;
        } else {
            const engine::Text& before = *out.back();
            // Positions are centres: after a first character 20 wide at x 26, one as wide goes to
            // 26 + 10 + 10 - 1 = 45.
            t->x = before.x + before.width() / 2 + w / 2 - 1;
            if (t->x + w / 2 > kLeft + width) {
                t->x = kLeft + w / 2;
                line = before.y + fontSize;
            }
        }
        t->y = line;
        out.push_back(std::move(t));
    }
    // The shift waits until here because the layout reads the y of the character before. Three
    // lines at size 20 put the last 40 below the first, so the block rises by 20.
    if (centre)
        for (auto& t : out) t->y -= (line - y) / 2;
    return out;
}

}  // namespace app
