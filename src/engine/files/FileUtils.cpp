#include "engine/files/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string withSlash(std::string p) {
    // An empty path stays empty, because a slash alone would turn a relative lookup into one from
    // the root.
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

// A search path as the folder it names now: a found path is searched for again by the readers, and a
// relative one would be looked up inside itself.
std::string searchFolder(const std::string& p) {
    std::error_code ec;
    fs::path absolute = fs::absolute(p, ec);
    return withSlash(ec ? p : absolute.string());
}

// The whole of a regular file, or nothing: a folder or a read that fails part way is no file to use
// (and a stream iterator would throw out of a folder).
template <class Bytes>
std::optional<Bytes> readWhole(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Bytes out;
    char buffer[1 << 16];
    // The last read usually falls short and fails yet still delivers bytes, so gcount is checked
    // too: 70000 bytes arrive as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        out.insert(out.end(), buffer, buffer + in.gcount());
    // A file that could not be opened never reaches its end and gives nothing, while an empty file
    // does and gives empty contents.
    if (in.bad() || !in.eof()) return std::nullopt;
    return out;
}
}  // namespace

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (auto& p : paths) searchPaths_.push_back(searchFolder(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    auto p = searchFolder(path);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), p);
    else
        searchPaths_.push_back(p);
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = withSlash(path);
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code ec;
    if (fs::path(name).is_absolute()) return fs::exists(name, ec) ? name : std::string();
    for (const auto& dir : searchPaths_) {
        std::string candidate = dir + name;
        // The first folder that has the name wins, so the order of the search paths decides which
        // copy is used.
        if (fs::exists(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<uint8_t>>(fullPathForFilename(name));
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    std::vector<std::string> names;
    std::string path = fullPathForFilename(folder);
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) return names;
    for (const auto& entry : fs::directory_iterator(path, ec))
        if (entry.is_regular_file(ec)) names.push_back(withSlash(folder) + entry.path().filename().string());
    // Directory iteration has no set order; sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
