#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds files along the search paths and owns the one writable folder. A relative name is looked up
// in each search path in order, and only there (never in the working directory); an absolute name
// stands as it is. A relative search path is taken from the working directory when it is set, so every
// path found is absolute.
class FileUtils {
  public:
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Ends with "/". Created when set.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return writablePath_; }

    // The full path of an existing file or folder, or "" when there is none.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // The whole file; nothing when it is missing, a folder or cannot be read to its end.
    std::optional<std::vector<uint8_t>> getDataFromFile(const std::string& name) const;
    std::optional<std::string> getStringFromFile(const std::string& name) const;
    // The files (not folders) directly in the first folder of that name found, each as `folder` + "/" +
    // its name, sorted; none when there is no such folder.
    std::vector<std::string> listFiles(const std::string& folder) const;

  private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
