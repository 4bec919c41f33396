#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {

// The log of a windowed run, in the data folder: lines are appended to "pupcare.log"; once it holds
// more than the bound it becomes "pupcare.log.1" (replacing the one before) and a fresh file starts,
// so the two together never hold much more than twice the bound. Lines are flushed as they come, so
// a crash loses none.
class LogFile {
  public:
    static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

    // Creates the folder when it is missing; a file that cannot be opened leaves the log silent.
    explicit LogFile(const std::filesystem::path& folder, std::uintmax_t maxBytes = kMaxBytes);
    void write(std::string_view line);
    const std::filesystem::path& path() const { return path_; }

  private:
    void rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

}  // namespace platform
