/*
 * Validates sound rows and writes each one as a WAV file, taking its samples from synthesise.
 * Writing does no checks of its own, so check must have come back empty first: a length of zero or
 * a tune without notes would otherwise reach the synthesiser's divisions.
 */
#include "SoundWriter.h"

#include <fstream>
#include <set>

#include "Names.h"
#include "Synth.h"

namespace assetgen {

namespace {

// 11025 Hz, the highest frequency this sample rate can carry; a tone above it would fold back as a
// lower one.
constexpr float kNyquist = kSampleRate / 2.f;

// Used for both the listing and the writing, so the two cannot disagree on a name.
std::string path(const SoundRow& row) {
    return "musics/" + row.name + ".wav";
}

// Hiss reads `to` as well, but zero is a valid value there and means steady.
bool needsTo(Voice v) {
    return v == Voice::Woof || v == Voice::Sweep || v == Voice::Purr;
}

// Returns the first problem only. The ranges are written as negated conditions so that a NaN fails
// them too.
std::string checkRow(const SoundRow& row) {
    if (!isPlainName(row.name)) return "its name is not plain";
    if (!(row.seconds > 0 && row.seconds <= 10)) return "its length is not above 0 and up to 10 s";
    if (!(row.pitch > 0 && row.pitch < kNyquist)) return "its pitch is not above 0 and under half the rate";
    if (!(row.to >= 0 && row.to < kNyquist) || (needsTo(row.voice) && row.to == 0))
        return "its second frequency is missing or out of range";
    // Catches both mistakes at once: a tune with no notes gives true == true, and another voice
    // with notes gives false == false.
    if ((row.voice == Voice::Tune) == row.notes.empty()) return "only a tune has notes, and it has some";
    for (int n : row.notes)
        if (n != kRest && (n < -24 || n > 36)) return "a note is more than two octaves down or three up";
    return {};
}

// Lowest byte first, as WAV requires, whatever the machine's own byte order: 22050 in 4 bytes
// comes out as 22 56 00 00 in hex.
void put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

std::vector<std::string> SoundWriter::paths(const std::vector<SoundRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(path(row));
    return out;
}

std::vector<std::string> SoundWriter::check(const std::vector<SoundRow>& rows) {
    std::vector<std::string> problems;
    std::set<std::string> names;
    for (const auto& row : rows) {
        if (auto problem = checkRow(row); !problem.empty())
            problems.push_back("sound " + row.name + ": " + problem);
        if (!names.insert(row.name).second) problems.push_back("sound " + row.name + ": listed twice");
    }
    return problems;
}

std::string SoundWriter::write(const std::vector<SoundRow>& rows) const {
    std::error_code ec;
    std::filesystem::create_directories(outDir_ / "musics", ec);
    if (ec) return "cannot create " + (outDir_ / "musics").string() + ": " + ec.message();
    for (const auto& row : rows) {
        const auto samples = synthesise(row);
        // Two bytes a sample, so a 1 s sound has 22050 samples and 44100 bytes. The 36 added for
        // the RIFF size is the rest of the header after that field.
        const auto bytes = uint32_t(samples.size() * 2);
        const auto file = outDir_ / path(row);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // RIFF header, then one "fmt " chunk (PCM, mono, 16 bits) and the data.
        out.write("RIFF", 4), put(out, 36 + bytes, 4), out.write("WAVEfmt ", 8), put(out, 16, 4);
        put(out, 1, 2), put(out, 1, 2), put(out, kSampleRate, 4), put(out, kSampleRate * 2, 4);
        put(out, 2, 2), put(out, 16, 2), out.write("data", 4), put(out, bytes, 4);
        for (int16_t s : samples) put(out, uint16_t(s), 2);
        // Opening is not tested separately: a stream that failed to open or to write stays failed,
        // so this one test reports either. Files from earlier rows stay on disk.
        if (!out.flush()) return "cannot write " + file.string();
    }
    return {};
}

}  // namespace assetgen
