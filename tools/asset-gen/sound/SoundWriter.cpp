#include "SoundWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "../Names.h"
#include "GmRenderer.h"
#include "Loudness.h"
#include "OggWriter.h"
#include "Room.h"

namespace assetgen {

namespace {

constexpr int kRate = 44100;
static_assert(kRate == GmRenderer::kRate && kRate == kEffectRate);
constexpr float kOverhang = 0.3f;  // seconds a synthesised loop runs past its end, to fold onto its start

std::string path(const SoundRow& row) {
    return "musics/" + row.name + ".ogg";
}

std::string checkRow(const SoundRow& row) {
    if (!isPlainName(row.name)) return "its name is not plain";
    if (const auto* effect = std::get_if<Effect>(&row.source)) {
        if (!(effect->seconds > 0 && effect->seconds <= 10))
            return "its length is not above 0 and up to 10 s";
        if (effect->take < 1 || effect->take > 4) return "its take is not 1 to 4";
        return {};
    }
    const Score& score = std::get<Score>(row.source);
    std::vector<std::string> problems;
    notesOf(score, problems);
    if (!problems.empty()) return problems.front();
    if (score.bpm < 30 || score.bpm > 300 || score.beatsPerBar < 1)
        return "its tempo or metre is out of range";
    for (const auto& part : score.parts)
        if (part.channel < 0 || part.channel > 15 || part.program < 0 || part.program > 127 ||
            part.velocity < 1 || part.velocity > 127 || part.pan < 0 || part.pan > 127)
            return "a part's channel, program, velocity or pan is out of range";
    const double seconds = stepsOf(score) * secondsPerStep(score);
    if (row.loop && (seconds < 40 || seconds > 90)) return "a piece of music that loops must last 40 to 90 s";
    if (seconds <= 0 || seconds > 90) return "it lasts no time or over 90 s";
    return {};
}

// A loop's overhang, faded into its start: the end then runs on into the start without a seam.
void foldLoop(std::vector<float>& mono, size_t frames) {
    const size_t overlap = mono.size() - frames;
    for (size_t i = 0; i < overlap; ++i) {
        const float w = float(i) / float(overlap);
        mono[i] = mono[i] * w + mono[frames + i] * (1 - w);
    }
    mono.resize(frames);
}

// Left and right as one channel.
std::vector<float> mono(const std::vector<float>& stereo) {
    std::vector<float> out(stereo.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return out;
}

// Cuts what follows the last audible sample, then fades the ends so nothing clicks.
void trimAndFade(std::vector<float>& samples, int channels) {
    const float audible = 0.002f * samplePeak(samples);  // -54 dB under the peak
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= audible) --end;
    end = std::min(samples.size(), end + size_t(channels) * kRate / 50);
    samples.resize(end - end % size_t(channels));
    const size_t frames = samples.size() / size_t(channels), in = kRate / 500, out = kRate / 50;
    for (size_t i = 0; i < frames; ++i) {
        float g = 1;
        if (i < in) g = float(i) / float(in);
        if (frames - 1 - i < out) g = std::min(g, float(frames - 1 - i) / float(out));
        for (size_t c = 0; c < size_t(channels); ++c) samples[i * size_t(channels) + c] *= g;
    }
}

// To the target loudness; a sound whose peaks would pass the ceiling there has them rounded off
// softly, which a crunch's sharp grains need, and is measured again.
void normalise(std::vector<float>& samples, int channels) {
    for (int round = 0; round < 4; ++round) {
        const double loudness = integratedLoudness(samples, channels, kRate);
        const float gain = float(std::pow(10.0, (kTargetLoudness - loudness) / 20));
        for (float& s : samples) s *= gain;
        if (samplePeak(samples) <= kPeakCeiling) return;
        for (float& s : samples) s = kPeakCeiling * std::tanh(s / kPeakCeiling);
    }
    const float over = samplePeak(samples) / kPeakCeiling;
    if (over > 1)
        for (float& s : samples) s /= over;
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

std::string SoundWriter::write(const std::vector<SoundRow>& rows, std::vector<std::string>& report) const {
    std::error_code ec;
    std::filesystem::create_directories(outDir_ / "musics", ec);
    if (ec) return "cannot create " + (outDir_ / "musics").string() + ": " + ec.message();
    GmRenderer gm(soundFont_);
    for (const auto& row : rows) {
        std::vector<float> samples;
        int channels = 1;
        if (const auto* effect = std::get_if<Effect>(&row.source)) {
            const float overhang = row.loop ? kOverhang : 0;
            samples = synthesise(effect->voice, effect->take, effect->seconds, overhang);
            if (row.loop) foldLoop(samples, size_t(effect->seconds * kRate));
        } else {
            samples = gm.render(std::get<Score>(row.source), row.loop);
            addRoom(samples, row.loop, 0.35f);
            channels = 2;
            // The music is heard from a tablet's speakers a hand's width apart, or from one: in mono,
            // at the quality each of its channels had, it keeps every note and the same encoding noise
            // (README.md) for 0.6 of the bytes. The short tunes keep their stereo.
            if (row.loop) samples = mono(samples), channels = 1;
        }
        if (!row.loop) trimAndFade(samples, channels);
        if (!std::isfinite(integratedLoudness(samples, channels, kRate)))
            return "sound " + row.name + " is silent";
        normalise(samples, channels);
        const bool music = std::holds_alternative<Score>(row.source) && row.loop;
        if (auto failure =
                writeOgg(outDir_ / path(row), samples, channels, kRate, music ? 0.3f : 0.5f, row.loop);
            !failure.empty())
            return failure;
        char line[160];
        std::snprintf(line, sizeof line, "%-26s %6.2f s %6.1f LUFS peak %.2f", row.name.c_str(),
                      double(samples.size()) / channels / kRate, integratedLoudness(samples, channels, kRate),
                      double(samplePeak(samples)));
        report.push_back(line);
    }
    return {};
}

}  // namespace assetgen
