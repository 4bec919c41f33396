#include "Generator.h"

#include <SDL.h>

#include <fstream>
#include <set>

#include "Canvas.h"
#include "Drawing.h"
#include "Painter.h"

namespace assetgen {

namespace {

constexpr int kLargest = 4096;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A path that stays inside the output folder: relative, no "..", no empty or odd parts.
bool isSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return path.find("//") == std::string::npos;
}

}  // namespace

std::vector<Output> Generator::expand(const std::vector<AssetRow>& rows) {
    std::vector<Output> out;
    for (const auto& row : rows) {
        if (row.lang == Lang::Shared) {
            out.push_back({&row, row.dir + row.file, row.words[0]});
            continue;
        }
        for (size_t i = 0; i < kLanguageFolders.size(); ++i) {
            out.push_back({&row, row.dir + kLanguageFolders[i] + row.file, row.words[i]});
        }
    }
    return out;
}

std::string Generator::checkRow(const AssetRow& row) const {
    if (row.dir.empty() || row.dir.back() != '/') return "directory must end in '/'";
    if (!endsWith(row.file, ".png") || row.file.size() == 4 || row.file.find('/') != std::string::npos) {
        return "file must be a name ending in .png";
    }
    if (!isSafeRelative(row.dir + row.file)) return "path must be relative and stay in the output folder";
    if (row.w < 1 || row.h < 1 || row.w > kLargest || row.h > kLargest) return "size out of range";
    if (!row.drawing.empty() && !findDrawing(row.drawing)) return "no drawing named " + row.drawing;
    if (row.look == Look::Scene && row.drawing.empty()) return "a scene needs a drawing";
    if (row.lang == Lang::Each) {
        const bool all = !row.words[0].empty() && !row.words[1].empty() && !row.words[2].empty();
        const bool none = row.words[0].empty() && row.words[1].empty() && row.words[2].empty();
        if (!all && !none) return "a per-language row needs words in all three languages";
        if (none) return "a per-language row needs words";
    } else if (!row.words[1].empty() || !row.words[2].empty()) {
        return "a shared row has one text only";
    }
    const bool hasWords = !row.words[0].empty();
    if (row.look == Look::Clear && row.drawing.empty() && !hasWords) return "nothing to draw";
    if (hasWords && row.ink.fill.a <= 0) return "words need an ink";
    for (const auto& text : row.words) {
        if (!text.empty() && lettering_.fitSize(text, Painter::wordsArea(row)) == 0) {
            return "words \"" + text + "\" do not fit";
        }
    }
    return {};
}

std::vector<std::string> Generator::check(const std::vector<AssetRow>& rows) const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto why = checkRow(rows[i]); !why.empty()) {
            problems.push_back("row " + std::to_string(i + 1) + " (" + rows[i].dir + rows[i].file +
                               "): " + why);
        }
    }
    std::set<std::string> seen;
    for (const auto& out : expand(rows)) {
        if (!seen.insert(out.path).second) problems.push_back("two rows write " + out.path);
    }
    return problems;
}

std::string Generator::write(const std::vector<AssetRow>& rows) const {
    const Painter painter(lettering_);
    std::string list;
    for (const auto& out : expand(rows)) {
        const auto file = outDir_ / out.path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
        Canvas canvas(out.row->w, out.row->h);
        if (!painter.paint(*out.row, out.words, canvas)) {
            return "cannot set the words of " + out.path + ": " + SDL_GetError();
        }
        if (!canvas.savePng(file.string())) return "cannot write " + file.string() + ": " + SDL_GetError();
        list += out.path + "\n";
    }
    // The list is the build's record that the pictures are in place: written only after all of them.
    std::ofstream listFile(outDir_ / kListFile, std::ios::trunc);
    listFile << list;
    if (!listFile.flush()) return "cannot write " + (outDir_ / kListFile).string();
    return {};
}

}  // namespace assetgen
