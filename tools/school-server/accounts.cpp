/*
 * Loads student accounts from a JSON file into a map and checks passwords against it. Loading is
 * all or nothing: the first bad entry ends it with an error, so a loaded set holds only unique,
 * non-empty account keys with well-formed salts and hashes. A login check looks the account up,
 * hashes the given password with the stored salt and compares the result with the stored hash.
 * newSalt and passwordHash also serve to make new entries, in the same hex form that loading
 * accepts.
 */
#include "accounts.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <fstream>
#include <nlohmann/json.hpp>

namespace school {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// Two digits make a byte, so a salt needs 32 digits and a hash 64. The check matters because
// QByteArray::fromHex skips characters that are not hex instead of failing.
bool isHex(const std::string& text, size_t bytes) {
    return text.size() == 2 * bytes &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

std::string newSalt() {
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return salt.toHex().toStdString();
}

std::string passwordHash(const std::string& password, const std::string& saltHex) {
    QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, QByteArray::fromStdString(password),
        QByteArray::fromHex(QByteArray::fromStdString(saltHex)), kPbkdf2Iterations, kHashBytes);
    return key.toHex().toStdString();
}

std::optional<Accounts> Accounts::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no array either, so the
    // next test catches both cases.
    nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_array()) {
        error = path + ": not a JSON array of accounts";
        return std::nullopt;
    }
    Accounts accounts;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        auto text = [&](const char* key) -> std::optional<std::string> {
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string())
                return std::nullopt;
            return entry[key].get<std::string>();
        };
        auto account = text("account"), name = text("name"), regClass = text("regClass"),
             salt = text("salt"), hash = text("hash");
        std::string where = path + ": account #" + std::to_string(i + 1);
        if (!account || account->empty() || !name || !regClass || !salt || !hash) {
            error = where + " needs the texts account, name, regClass, salt and hash";
            return std::nullopt;
        }
        if (!isHex(*salt, kSaltBytes) || !isHex(*hash, kHashBytes)) {
            error = where + " has a salt or hash that is not hex of the right length";
            return std::nullopt;
        }
        Account a{*account, *name, *regClass, *salt, *hash};
        // emplace leaves the first entry in place and returns false when the key is already there,
        // which makes a repeated account an error.
        if (!accounts.accounts_.emplace(a.account, a).second) {
            error = where + " repeats the account \"" + a.account + "\"";
            return std::nullopt;
        }
    }
    return accounts;
}

// The pointer leads into the map, so it is valid only as long as this Accounts object keeps the
// entry; null means no such account.
const Account* Accounts::find(const std::string& account) const {
    auto it = accounts_.find(account);
    return it == accounts_.end() ? nullptr : &it->second;
}

const Account* Accounts::check(const std::string& account, const std::string& password) const {
    const Account* a = find(account);
    if (!a) return nullptr;
    // Hex of either case may be stored; compare the bytes.
    bool same = QByteArray::fromHex(QByteArray::fromStdString(passwordHash(password, a->salt))) ==
                QByteArray::fromHex(QByteArray::fromStdString(a->hash));
    return same ? a : nullptr;
}

}  // namespace school
