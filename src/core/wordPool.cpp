#include "core/wordPool.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/app.h"
#include "core/bookRecords.h"
#include "core/parallel.h"

namespace app {

std::optional<WordPool::Decoded> WordPool::decode(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    WordPool::Decoded book;
    std::optional<FileStamp> stamp = fileStamp(fd);
    std::optional<PaddedText> text = stamp ? PaddedText::readFile(fd) : std::nullopt;
    ::close(fd);
    if (stamp) book.stamp = *stamp;
    if (text) book.words = decodeRecords(*text);
    if (book.words)
        for (size_t i = 0; i < book.words->size(); ++i)
            (*book.words)[i]->Num = static_cast<int>(i + 1);
    return book;
}

const std::vector<PoolBook>& WordPool::books(App& app, const std::vector<std::string>& titles) {
    std::map<std::string, Decoded> decoded;
    std::vector<std::string> changed, paths;
    for (const std::string& title : titles) {
        if (decoded.count(title)) continue;
        const std::string path = app.documentsPath("data/" + title + ".json");
        std::optional<FileStamp> stamp = fileStamp(path);
        auto kept = decoded_.find(title);
        if (kept != decoded_.end() && stamp && kept->second.stamp == *stamp) {
            decoded.insert(decoded_.extract(kept));
        } else {
            changed.push_back(title);
            paths.push_back(path);
            decoded[title];  // so that a title listed twice is read once
        }
    }
    // Each book on a thread of its own.
    std::vector<std::optional<Decoded>> read(changed.size());
    forEachInParallel(changed.size(), [&](size_t i) { read[i] = decode(paths[i]); });
    for (size_t i = 0; i < changed.size(); ++i) {
        if (!read[i]) {
            app.log("Book not found: " + changed[i]);
            decoded.erase(changed[i]);
            continue;
        }
        if (!read[i]->words) app.log("Could not read book: " + changed[i]);
        decoded[changed[i]] = std::move(*read[i]);
    }
    decoded_ = std::move(decoded);
    // A keystroke asks again and again: with no book changed the list handed
    // out last holds the same records, and copying every book's list anew
    // would cost more than the search that reads it.
    if (changed.empty() && titles == titles_) return books_;
    titles_ = titles;
    books_.clear();
    for (const std::string& title : titles) {
        auto book = decoded_.find(title);
        if (book != decoded_.end() && book->second.words)
            books_.push_back({title, *book->second.words});
    }
    return books_;
}

}  // namespace app
