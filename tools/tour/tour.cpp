// The screen tour: runs the app headless along a scripted road and saves one
// PNG per screen and state, named after them, so a person can look at every
// screen at a given device size.
//
//   lexicon_tour DIR [WIDTHxHEIGHT]
//
// With --check it saves nothing: it runs the layout check at every settled
// state, prints each violation with the state and the shape, and fails when
// there is any.
//
//   lexicon_tour --check WIDTHxHEIGHT
#include "tour.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "support/layoutCheck.h"

namespace tour {

Tour Tour::checking(testing_support::HarnessOptions options) {
    Tour t({}, std::move(options));
    t.checking_ = true;
    return t;
}

void Tour::check(testing_support::Harness& h, const std::string& name) {
    ++checked_;
    auto found = testing_support::checkLayout(*h.engine, h);
    if (found.empty()) return;
    ++failing_;
    violations_ += static_cast<int>(found.size());
    for (const auto& v : found)
        std::printf("%dx%d %s: %s: %s\n", options.deviceWidth, options.deviceHeight, name.c_str(),
                    testing_support::ruleName(v.rule).c_str(), v.objects.c_str());
}

void Tour::shot(testing_support::Harness& h, const std::string& name, bool settle) {
    if (settle) h.advance(400);  // let fades finish
    if (checking_) {
        // Only a settled state has to hold; a flip half-way need not.
        if (settle) check(h, name);
        return;
    }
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
    const bool checking = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    std::filesystem::path dir = argc > 1 ? argv[1] : "tour";
    testing_support::HarnessOptions options;
    const char* shape = checking ? (argc > 2 ? argv[2] : nullptr) : (argc > 2 ? argv[2] : "360x640");
    if (!shape || std::sscanf(shape, "%dx%d", &options.deviceWidth, &options.deviceHeight) != 2) {
        std::fprintf(stderr, "usage: lexicon_tour DIR [WIDTHxHEIGHT]\n"
                             "       lexicon_tour --check WIDTHxHEIGHT\n");
        return 2;
    }
    if (checking) {
        tour::Tour t = tour::Tour::checking(options);
        for (tour::Road road : tour::kRoads) road(t);
        std::printf("layout check %s: %d violations in %d of %d states\n", shape, t.violations(),
                    t.statesFailing(), t.statesChecked());
        return t.violations() > 0 ? 1 : 0;
    }
    std::filesystem::create_directories(dir);
    tour::Tour t(dir, options);
    for (tour::Road road : tour::kRoads) road(t);
    return t.failed() ? 1 : 0;
}
