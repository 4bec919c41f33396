/*
 * Turns skeleton rows into three files each: a JSON skeleton, a text atlas and the PNG page the
 * atlas describes. Checking and writing are separate passes: check() collects problems without
 * touching the disk, and write() relies on rows that passed it. Both derive the atlas pieces from
 * regions() and lay them out alike, so the page that was measured is the page that gets drawn.
 * Region names tie the outputs together, since the JSON attachments and the atlas lines build them
 * from the same drawing and rounded size.
 */
#include "SkeletonWriter.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "AtlasPage.h"
#include "Canvas.h"
#include "Drawing.h"
#include "Names.h"
#include "Painter.h"

namespace assetgen {

namespace {

using Json = nlohmann::ordered_json;

// Limit for a part's width and height, compared with the size in points before rounding.
constexpr int kLargestPiece = 2048;
// Limit for each side of the laid-out page, in pixels.
constexpr int kLargestPage = 4096;
constexpr float kLongest = 60;           // seconds
constexpr const char* kWords = "words";  // the drawing that stands for the row's words
constexpr Ink kTitleInk{rgb(0xff8a3d), palette::white};

// Three decimals are plenty for points, degrees and seconds, and keep the files small.
double num(float v) {
    // The scaling runs in double, so a float 0.1 is written as 0.1 and not as 0.10000000149011612.
    return std::round(v * 1000.0) / 1000.0;
}

// One point becomes one pixel, rounded to nearest with halves away from zero: 40.5 gives 41.
// Region names, page pieces and lettering boxes all go through here, which keeps their sizes
// equal.
int pixels(float points) {
    return static_cast<int>(std::lround(points));
}

// One atlas region per drawing and size: the six lather patches share one picture.
std::string regionName(const std::string& drawing, float w, float h) {
    return drawing + "_" + std::to_string(pixels(w)) + "x" + std::to_string(pixels(h));
}

std::string regionOf(const RigPart& part, const std::string& drawing) {
    return regionName(drawing, part.w, part.h);
}

// Position and size stay in points with their fractions, while the region name carries whole
// pixels. A rotation of 0 is left out.
Json attachment(const RigPart& part, const std::string& drawing) {
    Json a = {{"region", regionOf(part, drawing)}, {"x", num(part.x)}, {"y", num(part.y)}};
    if (part.rotation != 0) a["rotation"] = num(part.rotation);
    a["width"] = num(part.w);
    a["height"] = num(part.h);
    return a;
}

// Builds the whole skeleton document in memory. The ordered JSON type keeps keys in insertion
// order, so skins, animations and slots come out in table order instead of alphabetically.
Json skeletonJson(const SkeletonRow& row) {
    Json bones = Json::array();
    for (const auto& b : row.rig.bones) {
        Json j = {{"name", b.name}};
        if (!b.parent.empty()) j["parent"] = b.parent;
        j["x"] = num(b.x);
        j["y"] = num(b.y);
        if (b.scaleX != 1) j["scaleX"] = b.scaleX;
        bones.push_back(j);
    }
    Json slots = Json::array();
    Json defaultSkin = Json::object();
    for (const auto& p : row.rig.parts) {
        Json slot = {{"name", p.slot}, {"bone", p.bone}};
        if (p.setup) slot["attachment"] = p.slot;
        slots.push_back(slot);
        // The attachment is keyed by its slot's own name. Skins below use the same key, so a slot
        // or animation that names the attachment stays valid whichever skin supplies the picture.
        defaultSkin[p.slot] = {{p.slot, attachment(p, p.drawing)}};
    }
    Json skins = {{"default", defaultSkin}};
    for (const auto& skin : row.skins) {
        Json s = Json::object();
        for (const auto& [slot, drawing] : skin.slotDrawings) {
            for (const auto& p : row.rig.parts) {
                // A skin swaps only the drawing; position, size and rotation still come from the
                // part. Slots the skin does not name get no entry here.
                if (p.slot == slot) s[slot] = {{slot, attachment(p, drawing)}};
            }
        }
        skins[skin.name] = s;
    }
    Json animations = Json::object();
    for (const auto& anim : row.animations) {
        Json boneKeys = Json::object();
        for (const auto& b : row.rig.bones) {
            Json channels = Json::object();
            for (const auto& track : motionTracks(anim.motion, b.role, b.phase, anim.duration)) {
                Json keys = Json::array();
                for (const auto& k : track.keys) {
                    if (track.channel == Channel::Rotate) {
                        keys.push_back({{"time", num(k.time)}, {"angle", num(k.x)}});
                    } else {
                        keys.push_back({{"time", num(k.time)}, {"x", num(k.x)}, {"y", num(k.y)}});
                    }
                }
                // Indexed by the numeric value of Channel, so these names must stay in the order
                // of that enum.
                static const char* const kNames[] = {"rotate", "translate", "scale"};
                channels[kNames[static_cast<int>(track.channel)]] = keys;
            }
            // A bone that the motion does not move is left out of the animation.
            if (!channels.empty()) boneKeys[b.name] = channels;
        }
        // Groups switch at the start, so every play of the animation shows the same parts.
        Json slotKeys = Json::object();
        // Show is applied before hide and both assign the same key, so a group listed in both ends
        // up hidden. A null name is what clears the slot.
        for (const auto& p : row.rig.parts) {
            if (p.group.empty()) continue;
            for (const auto& g : anim.show) {
                if (g == p.group) slotKeys[p.slot] = {{"attachment", {{{"time", 0}, {"name", p.slot}}}}};
            }
            for (const auto& g : anim.hide) {
                if (g == p.group) slotKeys[p.slot] = {{"attachment", {{{"time", 0}, {"name", nullptr}}}}};
            }
        }
        Json a = {{"duration", num(anim.duration)}};
        if (!boneKeys.empty()) a["bones"] = boneKeys;
        if (!slotKeys.empty()) a["slots"] = slotKeys;
        animations[anim.name] = a;
    }
    return {{"bones", bones}, {"slots", slots}, {"skins", skins}, {"animations", animations}};
}

// Every region of a row with the drawing it shows, in the order first named.
std::vector<std::pair<std::string, const RigPart*>> regions(const SkeletonRow& row,
                                                            std::vector<std::string>& drawings) {
    // Appends to out and drawings in step, so index i in one matches index i in the other; the
    // caller must pass drawings in empty. The part pointers point into the row and are valid only
    // while it lives unchanged.
    std::vector<std::pair<std::string, const RigPart*>> out;
    std::set<std::string> seen;
    auto add = [&](const RigPart& p, const std::string& drawing) {
        // Sizes are compared after rounding: the same drawing at 40.2x20 and 39.8x20 gives one
        // region ending in _40x20. The part kept is the first to ask for it, and it serves only
        // for its size.
        if (seen.insert(regionOf(p, drawing)).second) {
            out.push_back({regionOf(p, drawing), &p});
            drawings.push_back(drawing);
        }
    };
    for (const auto& p : row.rig.parts) add(p, p.drawing);
    for (const auto& skin : row.skins) {
        for (const auto& [slot, drawing] : skin.slotDrawings) {
            for (const auto& p : row.rig.parts) {
                if (p.slot == slot) add(p, drawing);
            }
        }
    }
    return out;
}

bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
    // Flushing first brings out errors still held in the buffer. A failed open also ends up as
    // false here.
    return static_cast<bool>(out.flush());
}

}  // namespace

// Paths are relative to the output folder, three per row in the order of the rows.
std::vector<std::string> SkeletonWriter::paths(const std::vector<SkeletonRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        for (const char* ext : {".json", ".atlas", ".png"}) out.push_back(row.dir + row.name + ext);
    }
    return out;
}

// Returns the first problem found, or an empty string. The order matters: bones are gathered
// before slots, and slots and groups before the skins and animations that refer to them.
std::string SkeletonWriter::checkRow(const SkeletonRow& row) const {
    if (row.dir.empty() || row.dir.back() != '/') return "directory must end in '/'";
    if (!isPlainName(row.name) || !isSafeRelative(row.dir + row.name)) {
        return "name must be plain letters, digits, '_', '-' or '.' inside the output folder";
    }
    std::set<std::string> bones;
    for (const auto& b : row.rig.bones) {
        if (!isPlainName(b.name)) return "bone name \"" + b.name + "\" is not plain";
        // Looking only among the bones already seen also rules out cycles and a bone that is its
        // own parent.
        if (!b.parent.empty() && !bones.count(b.parent)) {
            return "bone " + b.name + " names parent " + b.parent + ", which is not listed before it";
        }
        if (b.parent.empty() && !bones.empty()) return "bone " + b.name + " is a second root";
        if (!bones.insert(b.name).second) return "two bones are called " + b.name;
    }
    std::set<std::string> slots, groups;
    for (const auto& p : row.rig.parts) {
        if (!isPlainName(p.slot)) return "slot name \"" + p.slot + "\" is not plain";
        if (!slots.insert(p.slot).second) return "two slots are called " + p.slot;
        if (!bones.count(p.bone)) return "slot " + p.slot + " is on the missing bone " + p.bone;
        // The lower bound keeps each rounded side at one pixel or more.
        if (p.w < 1 || p.h < 1 || p.w > kLargestPiece || p.h > kLargestPiece) {
            return "slot " + p.slot + " has a size out of range";
        }
        if (p.drawing == kWords) {
            if (row.words.empty()) return "slot " + p.slot + " shows words, but the row has none";
            if (lettering_.fitSize(row.words, {0, 0, pixels(p.w), pixels(p.h)}) == 0) {
                return "words \"" + row.words + "\" do not fit slot " + p.slot;
            }
        } else if (!findDrawing(p.drawing)) {
            return "slot " + p.slot + " names no drawing: " + p.drawing;
        }
        // Ungrouped parts put an empty name into this set, which is why the animation check below
        // rejects an empty group separately.
        groups.insert(p.group);
    }
    // Seeded with the name skeletonJson() uses for the base skin, so no row skin can replace it.
    std::set<std::string> skins{"default"};
    for (const auto& skin : row.skins) {
        if (!isPlainName(skin.name) || !skins.insert(skin.name).second) {
            return "skin name \"" + skin.name + "\" is not plain or not unique";
        }
        for (const auto& [slot, drawing] : skin.slotDrawings) {
            if (!slots.count(slot)) return "skin " + skin.name + " names the missing slot " + slot;
            if (!findDrawing(drawing)) return "skin " + skin.name + " names no drawing: " + drawing;
        }
    }
    if (row.animations.empty()) return "a skeleton needs animations";
    std::set<std::string> names;
    for (const auto& a : row.animations) {
        if (!isPlainName(a.name) || !names.insert(a.name).second) {
            return "animation name \"" + a.name + "\" is not plain or not unique";
        }
        // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
        if (!(a.duration > 0 && a.duration <= kLongest))
            return "animation " + a.name + " has a duration out of range";
        for (const auto* list : {&a.show, &a.hide}) {
            for (const auto& g : *list) {
                if (g.empty() || !groups.count(g))
                    return "animation " + a.name + " names the missing group " + g;
            }
        }
    }
    // A trial layout with the same pieces and the same argument to layOut() as writeRow(). Change
    // both together, or the size checked here is no longer the size written.
    std::vector<std::string> drawings;
    AtlasPage page;
    for (const auto& [name, part] : regions(row, drawings)) page.add(name, pixels(part->w), pixels(part->h));
    page.layOut(1024);
    if (page.width() > kLargestPage || page.height() > kLargestPage) return "the atlas page grows too large";
    return {};
}

// Goes through all rows but reports at most one problem for each, so fixing one may uncover the
// next.
std::vector<std::string> SkeletonWriter::check(const std::vector<SkeletonRow>& rows) const {
    std::vector<std::string> problems;
    for (const auto& row : rows) {
        if (auto why = checkRow(row); !why.empty())
            problems.push_back("skeleton " + row.dir + row.name + ": " + why);
    }
    return problems;
}

// Needs a row that passed checkRow(), because the result of findDrawing() is dereferenced
// directly. Returns an empty string on success; on failure, files already written for the row stay
// on disk.
std::string SkeletonWriter::writeRow(const SkeletonRow& row) const {
    std::vector<std::string> drawings;
    const auto pieces = regions(row, drawings);
    AtlasPage page;
    for (const auto& [name, part] : pieces) page.add(name, pixels(part->w), pixels(part->h));
    page.layOut(1024);

    Canvas canvas(page.width(), page.height());
    std::string atlas = "page " + row.name + ".png\n";
    for (size_t i = 0; i < page.pieces().size(); ++i) {
        const auto& piece = page.pieces()[i];
        Canvas picture(piece.w, piece.h);
        // drawings[i] is paired with piece i by position, so the page has to list its pieces in
        // the order they were added.
        if (drawings[i] == kWords) {
            if (!lettering_.draw(picture, row.words, {0, 0, piece.w, piece.h}, kTitleInk)) {
                return "cannot set the words of " + row.dir + row.name + ": " + SDL_GetError();
            }
        } else {
            Painter::paintDrawing(*findDrawing(drawings[i]), {0, 0, piece.w, piece.h}, picture);
        }
        canvas.place(picture, piece.x, piece.y);
        // One line per region: name, x, y, width and height, parted by spaces, as in "lid_64x32 0
        // 0 64 32".
        atlas += piece.name + " " + std::to_string(piece.x) + " " + std::to_string(piece.y) + " " +
                 std::to_string(piece.w) + " " + std::to_string(piece.h) + "\n";
    }
    const auto base = outDir_ / (row.dir + row.name);
    const auto png = base.string() + ".png";
    if (!canvas.savePng(png)) return "cannot write " + png + ": " + SDL_GetError();
    if (!writeText(base.string() + ".atlas", atlas)) return "cannot write " + base.string() + ".atlas";
    if (!writeText(base.string() + ".json", skeletonJson(row).dump(1) + "\n")) {
        return "cannot write " + base.string() + ".json";
    }
    return {};
}

// Stops at the first failure, leaving earlier rows written. A folder that already exists is not an
// error.
std::string SkeletonWriter::write(const std::vector<SkeletonRow>& rows) const {
    for (const auto& row : rows) {
        std::error_code ec;
        std::filesystem::create_directories(outDir_ / row.dir, ec);
        if (ec) return "cannot create " + (outDir_ / row.dir).string() + ": " + ec.message();
        if (auto failure = writeRow(row); !failure.empty()) return failure;
    }
    return {};
}

}  // namespace assetgen
