// The screen tour: runs the app headless along a scripted road and saves one
// PNG per screen and state, named after them, so a person can look at every
// screen at a given device size.
//
//   lexicon_tour DIR [WIDTHxHEIGHT]
#include "tour.h"

#include <QApplication>
#include <cstdio>

namespace tour {

void Tour::shot(testing_support::Harness& h, const std::string& name, bool settle) {
    if (settle) h.advance(400);  // let fades finish
    std::string path = (dir_ / (name + ".png")).string();
    if (h.renderPng(path)) {
        std::printf("%s\n", path.c_str());
    } else {
        std::fprintf(stderr, "tour: could not write %s\n", path.c_str());
        failed_ = true;
    }
}

testing_support::HarnessOptions withTestAccount(const Tour& tour) {
    auto options = tour.options;
    options.settings["testAccountName"] = "tour";
    options.settings["testAccountPassword"] = "tour";
    return options;
}

void logIn(testing_support::Harness& h) {
    h.textInputs.at(h.textInputs.size() - 2)->type("tour");
    h.textInputs.back()->type("tour");
    h.tapText("登入");
}

}  // namespace tour

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    std::filesystem::path dir = argc > 1 ? argv[1] : "tour";
    testing_support::HarnessOptions options;
    if (argc > 2 &&
        std::sscanf(argv[2], "%dx%d", &options.deviceWidth, &options.deviceHeight) != 2) {
        std::fprintf(stderr, "usage: lexicon_tour DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    std::filesystem::create_directories(dir);
    tour::Tour t(dir, options);
    for (tour::Road road : tour::kRoads) road(t);
    return t.failed() ? 1 : 0;
}
