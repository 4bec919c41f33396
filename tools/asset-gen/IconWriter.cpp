#include "IconWriter.h"

#include <SDL.h>

#include "Canvas.h"
#include "Drawing.h"
#include "Names.h"
#include "Painter.h"

namespace assetgen {

namespace {

constexpr const char* kArt = "puppy";
constexpr Rgba kTop = palette::sky, kBottom = palette::skyDeep;

// A tile leaves a sixteenth clear around it, as theme icons do, and rounds its corners by a fifth.
constexpr float kTileMargin = 1.f / 16, kTileRadius = 0.2f;
// Share of the side the art keeps free on each side: a tile's face sits well inside its edge; a full
// icon's art stays in the central 80 %, the circle a launcher's mask always keeps (the face's ears
// reach 40 % of its box from the centre, so fitting its box there keeps it in the circle too).
constexpr float kTileInset = 0.14f, kFullInset = 0.1f;

void paintIcon(const IconRow& row, const Drawing& art, Canvas& canvas) {
    const float side = static_cast<float>(row.size);
    float inset = kFullInset;
    if (row.bleed == Bleed::Tile) {
        const float m = side * kTileMargin;
        canvas.paint(Shape::box(m, m, side - m, side - m, side * kTileRadius, kTop).fadeTo(kBottom), {});
        inset = kTileInset;
    } else {
        canvas.paint(Shape::box(-1, -1, side + 1, side + 1, 0, kTop).fadeTo(kBottom), {});
    }
    const int pad = static_cast<int>(side * inset);
    Painter::paintDrawing(art, {pad, pad, row.size - 2 * pad, row.size - 2 * pad}, canvas);
}

}  // namespace

std::vector<std::string> IconWriter::paths(const std::vector<IconRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.path);
    return out;
}

std::vector<std::string> IconWriter::check(const std::vector<IconRow>& rows) {
    std::vector<std::string> problems;
    if (!findDrawing(kArt)) problems.push_back(std::string("icons: no drawing ") + kArt);
    for (const auto& row : rows) {
        if (!isSafeRelative(row.path) || !row.path.ends_with(".png"))
            problems.push_back("icon " + row.path + ": not a relative .png inside the folder");
        if (row.size < 16 || row.size > 1024)
            problems.push_back("icon " + row.path + ": size outside 16 to 1024");
    }
    return problems;
}

std::string IconWriter::write(const std::vector<IconRow>& rows) const {
    const Drawing& art = *findDrawing(kArt);
    for (const auto& row : rows) {
        const auto file = outDir_ / row.path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
        Canvas canvas(row.size, row.size);
        paintIcon(row, art, canvas);
        if (!canvas.savePng(file.string())) return "cannot write " + file.string() + ": " + SDL_GetError();
    }
    return {};
}

}  // namespace assetgen
