/*
 * Builds PNG files of any size in memory: a signature, then header, picture data and end chunks,
 * each framed with its length and checksum. The picture data is compressed as it is generated. The
 * other functions hand the same bytes out as a vector, write them to disk or overwrite one value.
 */
#include "support/PngBytes.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace test {

namespace {
void put32(std::string& out, uint32_t v) {
    // Most significant byte first, as PNG requires: 96 becomes 0, 0, 0, 96.
    for (int shift = 24; shift >= 0; shift -= 8) out += char(uint8_t(v >> shift));
}

void chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below covers the type and the data.
    put32(out, uint32_t(data.size()));
    std::string body = type + data;
    out += body;
    put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Rows of zero bytes (filter none, transparent black), deflated a row at a time so that no picture
// needs its raw size in memory.
std::string zeroRows(unsigned width, unsigned height) {
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    // One filter byte and four bytes a pixel: 385 for a width of 96.
    std::string row(1 + size_t(width) * 4, '\0'), out;
    char buffer[1 << 14];
    // One pass more than there are rows; the extra one has no input and finishes the stream.
    for (unsigned y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        // A completely filled buffer may mean more output is waiting, so deflate is called again
        // until space is left.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}
}  // namespace

std::string pngBytes(unsigned width, unsigned height) {
    std::string png = "\x89PNG\r\n\x1a\n", header;
    put32(header, width);
    put32(header, height);
    // The explicit length keeps the zero bytes, at the first of which the string would otherwise
    // end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zeroRows(width, height));
    chunk(png, "IEND", "");
    return png;
}

std::vector<uint8_t> pngData(unsigned width, unsigned height) {
    std::string png = pngBytes(width, height);
    return {png.begin(), png.end()};
}

void writePng(const std::string& file, unsigned width, unsigned height) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << pngBytes(width, height);
}

}  // namespace test

namespace test {

// The four bytes from offset must lie inside png. The chunk's checksum stays as it was. Width is
// at 16 because 8 signature, 4 length and 4 type bytes precede it.
std::string with32At(std::string png, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) png[offset + size_t(i)] = char(uint8_t(value >> (24 - 8 * i)));
    return png;
}

}  // namespace test
