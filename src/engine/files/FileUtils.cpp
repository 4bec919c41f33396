#include "engine/files/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}
}  // namespace

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (auto& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    auto p = withSlash(path);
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
        if (fs::exists(candidate, ec)) return candidate;
    }
    return fs::exists(name, ec) ? name : std::string();
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    std::vector<std::string> names;
    std::string path = fullPathForFilename(folder);
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) return names;
    for (const auto& entry : fs::directory_iterator(path, ec))
        if (entry.is_regular_file(ec)) names.push_back(withSlash(folder) + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
