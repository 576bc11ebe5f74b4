// The word card's buttons: the dictionary magnifier on the theme-coloured
// header and the speakers: white on the header (the word's), a mid blue on
// the page (each example's) that reads on the white page and on the dark one.
// The pressed speaker, a pale blue, reads on the header and on the page.
#include "assets.h"
#include "shapes.h"

namespace assets {

static void magnifierNormal(QPainter& p, QSizeF size) {
    magnifierIcon(p, size, Qt::white);
}

static void magnifierPressed(QPainter& p, QSizeF size) {
    magnifierIcon(p, size, kPressed);
}

static void sentenceSpeaker(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 2, kOnPage);
}

static void speakerPressed(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 3, kPressed);
}

static void wordSpeaker(QPainter& p, QSizeF size) {
    speakerIcon(p, size, 3, Qt::white);
}

std::vector<Asset> cardAssets() {
    return {
        {"image1/magnifier1.png", {72, 65}, magnifierNormal},
        {"image1/magnifier.png", {72, 65}, magnifierPressed},
        {"image1/voice1.png", {72, 65}, sentenceSpeaker},
        {"image1/voice2.png", {72, 70}, speakerPressed},
        {"image1/voice3.png", {72, 75}, wordSpeaker},
    };
}

}  // namespace assets
