#include "platform/desktop/LogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

std::string read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, LinesGoToTheDataFolderAndRotateAtTheBound) {
    const auto root = std::filesystem::temp_directory_path() / ("pupcare-log-" + std::to_string(getpid()));
    const auto folder = root / "data";
    {
        platform::LogFile log(folder, 20);
        log.write("first line");   // 11 bytes
        log.write("second line");  // 23: past the bound, so the next line starts a fresh file
        log.write("third");
        EXPECT_EQ(read(folder / "pupcare.log.1"), "first line\nsecond line\n");
        EXPECT_EQ(read(folder / "pupcare.log"), "third\n");
    }
    // A later run appends; the file it passes the bound with becomes the one old file kept.
    platform::LogFile(folder, 20).write("fourth");
    EXPECT_EQ(read(folder / "pupcare.log"), "third\nfourth\n");
    platform::LogFile(folder, 20).write("a long line");
    EXPECT_EQ(read(folder / "pupcare.log.1"), "third\nfourth\na long line\n");
    EXPECT_EQ(read(folder / "pupcare.log"), "");
    std::filesystem::remove_all(root);
}

}  // namespace
