/*
 * Expands the picture rows into one output per file, checks the tables and looks for paths used
 * twice, then paints, saves and records the results. check has to pass before write, because
 * writeSheet dereferences findDrawing's result as it comes. write goes through pictures, then
 * sheets, then writeList, collecting each path once its file is saved. The list file carries state
 * from one run to the next: a path in the old list but not in the new one marks a file to remove.
 */
#include "Generator.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "Canvas.h"
#include "Drawing.h"
#include "FrameList.h"
#include "Names.h"
#include "Painter.h"

namespace assetgen {

namespace {

constexpr int kLargest = 4096;

// The lengths are compared first because s.size() - tail.size() is unsigned and would wrap round
// for a shorter s.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string frameName(const SheetRow& sheet, size_t i) {
    return sheet.name + "_" + std::to_string(i + 1) + ".png";
}

// The frames side by side, in order.
AtlasPage sheetPage(const SheetRow& sheet) {
    AtlasPage page;
    // These places have to agree with where writeSheet puts the frames: with frameW 64 the third
    // frame, i = 2, starts at x = 128 in both.
    for (size_t i = 0; i < sheet.frames.size(); ++i)
        page.place(frameName(sheet, i), sheet.frameW, sheet.frameH, static_cast<int>(i) * sheet.frameW, 0);
    return page;
}

}  // namespace

// Each Output points into `rows`, so the vector must outlive the result and not be resized
// meanwhile.
std::vector<Output> Generator::expand(const std::vector<AssetRow>& rows) {
    std::vector<Output> out;
    for (const auto& row : rows) {
        if (row.lang == Lang::Shared) {
            out.push_back({&row, row.dir + row.file, row.words[0]});
            continue;
        }
        for (size_t i = 0; i < kLanguageFolders.size(); ++i) {
            // Folder i goes with words[i], so kLanguageFolders and the words of a row have to keep
            // one language order.
            out.push_back({&row, row.dir + kLanguageFolders[i] + row.file, row.words[i]});
        }
    }
    return out;
}

std::string Generator::checkRow(const AssetRow& row) const {
    if (row.dir.empty() || row.dir.back() != '/') return "directory must end in '/'";
    // A size of 4 is the bare ".png". A '/' is refused so that folders come from dir alone.
    if (!endsWith(row.file, ".png") || row.file.size() == 4 || row.file.find('/') != std::string::npos) {
        return "file must be a name ending in .png";
    }
    if (!isSafeRelative(row.dir + row.file)) return "path must be relative and stay in the output folder";
    if (row.w < 1 || row.h < 1 || row.w > kLargest || row.h > kLargest) return "size out of range";
    if (!row.drawing.empty() && !findDrawing(row.drawing)) return "no drawing named " + row.drawing;
    if (row.look == Look::Scene && row.drawing.empty()) return "a scene needs a drawing";
    if (row.lang == Lang::Each) {
        const bool all = !row.words[0].empty() && !row.words[1].empty() && !row.words[2].empty();
        if (!all) return "a per-language row needs words in all three languages";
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

std::string Generator::checkSheet(const SheetRow& sheet) {
    if (sheet.dir.empty() || sheet.dir.back() != '/') return "directory must end in '/'";
    if (!isPlainName(sheet.name) || !isSafeRelative(sheet.dir + sheet.name)) {
        return "name must be plain letters, digits, '_', '-' or '.' inside the output folder";
    }
    if (sheet.frames.empty()) return "a sheet needs frames";
    // The width limit is for the whole strip, not one frame: 64 frames of width 64 make 4096 and
    // pass, 65 make 4160 and fail. The cast makes the product a signed long instead of a size_t.
    if (sheet.frameW < 1 || sheet.frameH < 1 || sheet.frameH > kLargest ||
        sheet.frameW * static_cast<long>(sheet.frames.size()) > kLargest) {
        return "size out of range";
    }
    for (const auto& f : sheet.frames) {
        if (!findDrawing(f)) return "no drawing named " + f;
    }
    return {};
}

// Paths of faulty rows are collected too, so a clash shows up along with the other problems.
// Starting from `others` catches a picture that clashes with another writer's file; a path that
// occurs three times gives two lines.
std::vector<std::string> Generator::check(const std::vector<AssetRow>& rows,
                                          const std::vector<SheetRow>& sheets,
                                          const std::vector<std::string>& others) const {
    std::vector<std::string> problems;
    std::vector<std::string> paths = others;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto why = checkRow(rows[i]); !why.empty()) {
            problems.push_back("row " + std::to_string(i + 1) + " (" + rows[i].dir + rows[i].file +
                               "): " + why);
        }
    }
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (auto why = checkSheet(sheets[i]); !why.empty()) {
            problems.push_back("sheet " + std::to_string(i + 1) + " (" + sheets[i].dir + sheets[i].name +
                               "): " + why);
        }
        paths.push_back(sheets[i].dir + sheets[i].name + ".png");
        paths.push_back(sheets[i].dir + sheets[i].name + ".plist");
    }
    for (const auto& out : expand(rows)) paths.push_back(out.path);
    std::set<std::string> seen;
    for (const auto& path : paths) {
        if (!seen.insert(path).second) problems.push_back("two rows write " + path);
    }
    return problems;
}

std::string Generator::writePicture(const Output& out) const {
    Canvas canvas(out.row->w, out.row->h);
    if (!Painter(lettering_).paint(*out.row, out.words, canvas)) {
        return "cannot set the words of " + out.path + ": " + SDL_GetError();
    }
    const auto file = outDir_ / out.path;
    if (!canvas.savePng(file.string())) return "cannot write " + file.string() + ": " + SDL_GetError();
    return {};
}

std::string Generator::writeSheet(const SheetRow& sheet) const {
    Canvas canvas(sheet.frameW * static_cast<int>(sheet.frames.size()), sheet.frameH);
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        // Each frame on its own canvas, so no frame's shapes reach into its neighbour.
        Canvas frame(sheet.frameW, sheet.frameH);
        // The drawing is inset by 2 pixels on each side: a 64 by 64 frame uses the 60 by 60 area
        // at (2, 2), which leaves 4 pixels between neighbouring areas.
        Painter::paintDrawing(*findDrawing(sheet.frames[i]), {2, 2, sheet.frameW - 4, sheet.frameH - 4},
                              frame);
        canvas.place(frame, static_cast<int>(i) * sheet.frameW, 0);
    }
    const auto picture = outDir_ / (sheet.dir + sheet.name + ".png");
    if (!canvas.savePng(picture.string())) return "cannot write " + picture.string() + ": " + SDL_GetError();
    const auto plist = outDir_ / (sheet.dir + sheet.name + ".plist");
    std::ofstream file(plist, std::ios::trunc);
    file << frameListPlist(sheet.name + ".png", sheetPage(sheet));
    if (!file.flush()) return "cannot write " + plist.string();
    return {};
}

std::string Generator::writeList(const std::vector<std::string>& written) const {
    // Whatever an earlier run made and this one does not goes, so a renamed picture cannot linger.
    const auto listPath = outDir_ / kListFile;
    const std::set<std::string> now(written.begin(), written.end());
    // On a first run there is no list; the stream then fails to open, the loop does not run and
    // nothing is removed.
    std::ifstream old(listPath);
    for (std::string line; std::getline(old, line);) {
        // The lines come from a file on disk, not from the checked tables, so each has to pass
        // isSafeRelative before it is joined to outDir_ and removed.
        if (!now.count(line) && isSafeRelative(line)) {
            std::error_code ec;
            // With ec, remove reports a filesystem error instead of throwing; a file that is
            // already gone, or cannot be removed, does not stop the run.
            std::filesystem::remove(outDir_ / line, ec);
        }
    }
    // Closed before the same path is opened again, where trunc discards the old lines.
    old.close();
    std::ofstream list(listPath, std::ios::trunc);
    for (const auto& path : written) list << path << "\n";
    if (!list.flush()) return "cannot write " + listPath.string();
    return {};
}

// A failure returns before writeList, so the earlier list stays as it was and a later run can
// still remove what it names.
std::string Generator::write(const std::vector<AssetRow>& rows, const std::vector<SheetRow>& sheets,
                             const std::vector<std::string>& others) const {
    std::vector<std::string> written = others;
    auto makeFolder = [&](const std::string& path) -> std::string {
        const auto folder = (outDir_ / path).parent_path();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return ec ? "cannot create " + folder.string() + ": " + ec.message() : std::string();
    };
    for (const auto& out : expand(rows)) {
        if (auto failure = makeFolder(out.path); !failure.empty()) return failure;
        if (auto failure = writePicture(out); !failure.empty()) return failure;
        written.push_back(out.path);
    }
    for (const auto& sheet : sheets) {
        if (auto failure = makeFolder(sheet.dir + sheet.name); !failure.empty()) return failure;
        if (auto failure = writeSheet(sheet); !failure.empty()) return failure;
        written.push_back(sheet.dir + sheet.name + ".png");
        written.push_back(sheet.dir + sheet.name + ".plist");
    }
    // The list is the build's record that the files are in place: written only after all of them.
    return writeList(written);
}

}  // namespace assetgen
