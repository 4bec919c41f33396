#include "Names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace assetgen {

bool isSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    if (path.find("//") != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return true;
}

bool isPlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace assetgen
