// The settings record store: one small file per key in the documents
// directory, holding the value's text and nothing else. A key that was never
// saved reads as "0" and that first reading creates its file.
#pragma once

#include <optional>
#include <string>

namespace app {

class Records {
public:
    explicit Records(std::string documentsDir) : dir_(std::move(documentsDir)) {}

    std::string loadRecord(const std::string& key) const;
    void saveRecord(const std::string& key, const std::string& value) const;
    // A number that is not finite is not saved: its text would read back as
    // no number.
    void saveRecord(const std::string& key, double value) const;
    void saveRecord(const std::string& key, const char* value) const {
        saveRecord(key, std::string(value));
    }
    void saveRecord(const std::string& key, int value) const {
        saveRecord(key, static_cast<double>(value));
    }

    // loadRecord parsed as a number; absent when the text is not one.
    std::optional<double> number(const std::string& key) const;

    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

// The text form of a number: the shortest decimal form with at most 14
// significant digits ("2", "0.905", "0.33333333333333", "1e+20").
std::string numberText(double value);

// A plain number parse: decimal or 0x hexadecimal, surrounding spaces
// allowed; anything else is absent, and so is a number too large for a
// double (or, in hexadecimal, for 64 bits).
std::optional<double> parseNumber(const std::string& text);

// Whether a name from outside may name a file in a folder of ours: no path
// separators, no "..", no control characters, not empty.
bool isPlainFileName(const std::string& name);

}  // namespace app
