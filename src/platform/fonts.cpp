#include "platform/fonts.h"

#include <QStringList>
#include <map>

namespace platform {

namespace {

struct Face {
    const char* family;
    QFont::Weight weight;
    QFont::Style style;
};

const std::map<std::string, Face>& namedFaces() {
    static const std::map<std::string, Face> faces = {
        {"", {kSystemFamily, QFont::Normal, QFont::StyleNormal}},
        {"bold", {kSystemFamily, QFont::Bold, QFont::StyleNormal}},
        {"Times", {"Liberation Serif", QFont::Normal, QFont::StyleNormal}},
        {"Times-Bold", {"Liberation Serif", QFont::Bold, QFont::StyleNormal}},
        {"Times-Italic", {"Liberation Serif", QFont::Normal, QFont::StyleItalic}},
        {"Helvetica", {"Liberation Sans", QFont::Normal, QFont::StyleNormal}},
        {"Helvetica-Bold", {"Liberation Sans", QFont::Bold, QFont::StyleNormal}},
    };
    return faces;
}

}  // namespace

QFont qtFont(const engine::Font& font) {
    auto it = namedFaces().find(font.name);
    Face face = it != namedFaces().end()
                    ? it->second
                    : Face{font.name.c_str(), QFont::Normal, QFont::StyleNormal};
    QFont f;
    // The system family second: Qt takes each character from the first
    // family in the list that has it, so Chinese in a Latin face and a
    // missing family both come out in Noto Sans CJK TC (not in whatever
    // CJK face fontconfig would pick).
    QStringList families{QString::fromUtf8(face.family)};
    if (families.front() != QLatin1String(kSystemFamily))
        families << QString::fromLatin1(kSystemFamily);
    f.setFamilies(families);
    f.setWeight(face.weight);
    f.setStyle(face.style);
    return f;
}

}  // namespace platform
