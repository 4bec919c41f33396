#include "platform/desktop/LogFile.h"

namespace platform {

LogFile::LogFile(const std::filesystem::path& folder, std::uintmax_t maxBytes)
    : path_(folder / "pupcare.log"), maxBytes_(maxBytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    size_ = std::filesystem::file_size(path_, ec);
    if (ec) size_ = 0;
    if (size_ > maxBytes_)
        rotate();
    else
        out_.open(path_, std::ios::app | std::ios::binary);
}

void LogFile::rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(path_, std::filesystem::path(path_) += ".1", ec);
    out_.open(path_, std::ios::trunc | std::ios::binary);
    size_ = 0;
}

void LogFile::write(std::string_view line) {
    if (!out_) return;
    out_ << line << '\n';
    out_.flush();
    size_ += line.size() + 1;
    if (size_ > maxBytes_) rotate();
}

}  // namespace platform
