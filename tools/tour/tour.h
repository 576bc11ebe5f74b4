// The screen tour's road: each part of the app adds a stretch that drives the
// harness to its screens and takes a picture of each state.
#pragma once

#include <filesystem>
#include <string>

#include "support/harness.h"

namespace tour {

class Tour {
public:
    Tour(std::filesystem::path dir, testing_support::HarnessOptions options)
        : dir_(std::move(dir)), options(std::move(options)) {}

    // Saves the current screen as DIR/<name>.png after fades have settled.
    void shot(testing_support::Harness& h, const std::string& name);
    bool failed() const { return failed_; }

private:
    std::filesystem::path dir_;
    bool failed_ = false;

public:
    testing_support::HarnessOptions options;
};

// The stretches of the road, in the order a student meets them.
void startupRoad(Tour& tour);
void loginRoad(Tour& tour);
void homeRoad(Tour& tour);
void studyRoad(Tour& tour);
void webRoad(Tour& tour);
void cardRoad(Tour& tour);

}  // namespace tour
