// The school's student accounts, as the stand-in server keeps them: each with
// a random salt and a salted password hash, never the password itself.
//
// The hash is PBKDF2-HMAC-SHA256 (Qt's QPasswordDigestor) with a 16-byte salt
// and a 32-byte key, both stored in hex. The iteration count is low for a
// password store because the passwords of this file are public demo ones and
// the tests log in many times under the sanitizers; it is fixed here, so
// changing it means hashing every account again.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace school {

inline constexpr int kPbkdf2Iterations = 10000;

struct Account {
    std::string account;
    std::string name;      // the student's name, in Chinese
    std::string regClass;  // class code, "A1"
    std::string salt;      // hex
    std::string hash;      // hex
};

// A new random salt, in hex.
std::string newSalt();
// The stored form of `password` with `saltHex`.
std::string passwordHash(const std::string& password, const std::string& saltHex);

class Accounts {
public:
    // Reads a JSON array of accounts; on any fault nothing, and `error`
    // says which entry and why.
    static std::optional<Accounts> load(const std::string& path, std::string& error);

    const Account* find(const std::string& account) const;
    // The account, when `password` is its password.
    const Account* check(const std::string& account, const std::string& password) const;

private:
    std::map<std::string, Account> accounts_;
};

}  // namespace school
