#include "Score.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace assetgen {

namespace {

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, by))
        if (!item.empty() && item.find_first_not_of(' ') != std::string::npos) out.push_back(item);
    return out;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "c5" is 72, "f#4" 66, "bb3" 58, "n42" 42.
std::optional<int> keyOf(const std::string& name) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() >= 2 && name[0] == 'n') {
        const std::string digits = name.substr(1);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return {};
        const int key = std::stoi(digits);
        return key <= 127 ? std::optional<int>(key) : std::nullopt;
    }
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') return {};
    int key = kSemitone[name[0] - 'a'];
    size_t at = 1;
    if (name[at] == '#')
        key += 1, ++at;
    else if (name[at] == 'b' && at + 1 < name.size())
        key -= 1, ++at;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return {};
    return key + 12 * (name[at] - '0' + 1);
}

// Every part's notes appended to `events`, what is wrong to `problems`; returns the score's length in
// sixteenths, where its longest part's last token ends (rests included).
int readScore(const Score& score, std::vector<NoteEvent>& events, std::vector<std::string>& problems) {
    const int bar = score.beatsPerBar * 4;
    int steps = 0;
    for (size_t p = 0; p < score.parts.size(); ++p) {
        const Part& part = score.parts[p];
        const std::string where = "part " + std::to_string(p + 1) + ": ";
        int step = 0, length = 4;
        for (const auto& token : words(part.notes)) {
            if (token == "|") {
                if (step % bar != 0) problems.push_back(where + "a bar ends at step " + std::to_string(step));
                continue;
            }
            const auto colon = token.find(':');
            if (colon != std::string::npos) {
                const std::string steps = token.substr(colon + 1);
                if (steps.empty() || steps.size() > 3 ||
                    steps.find_first_not_of("0123456789") != std::string::npos || std::stoi(steps) == 0) {
                    problems.push_back(where + "bad length in " + token);
                    continue;
                }
                length = std::stoi(steps);
            }
            const std::string pitches = token.substr(0, colon);
            if (pitches != "r")
                for (const auto& name : split(pitches, '+')) {
                    if (auto key = keyOf(name))
                        events.push_back({step, length, *key, part.channel, part.velocity});
                    else
                        problems.push_back(where + "bad pitch in " + token);
                }
            step += length;
        }
        steps = std::max(steps, step);
    }
    return steps;
}

}  // namespace

std::vector<NoteEvent> notesOf(const Score& score, std::vector<std::string>& problems) {
    std::vector<NoteEvent> events;
    readScore(score, events, problems);
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.step < b.step; });
    return events;
}

int stepsOf(const Score& score) {
    std::vector<NoteEvent> events;
    std::vector<std::string> problems;
    const int steps = readScore(score, events, problems);
    return problems.empty() ? steps : 0;
}

double secondsPerStep(const Score& score) {
    return 60.0 / score.bpm / 4;
}

std::string times(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text + " ";
    return out;
}

std::string broken(const std::vector<std::string>& chords, const std::string& shape) {
    std::string out;
    for (const auto& chord : chords) {
        const auto tones = words(chord);
        for (const auto& token : words(shape)) {
            const auto colon = token.find(':');
            const std::string picks = token.substr(0, colon),
                              rest = colon == std::string::npos ? "" : token.substr(colon);
            std::string notes;
            if (picks == "r" || picks == "|") {
                notes = picks;
            } else {
                for (const auto& pick : split(picks, '+')) {
                    const size_t i = size_t(std::atoi(pick.c_str()));
                    notes += (notes.empty() ? "" : "+") + (i < tones.size() ? tones[i] : "?");
                }
            }
            out += notes + rest + " ";
        }
    }
    return out;
}

}  // namespace assetgen
