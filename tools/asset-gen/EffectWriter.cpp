/*
 * Turns particle rows and armature rows into files under the output folder: a painted texture and
 * a plist for an emitter; a packed sheet, its frame list and a JSON description of bones and keys
 * for an armature. The check pass has to come back empty before write is called, because the
 * writing steps dereference findDrawing's result without testing it. Both paths and write take an
 * armature's folders from the same helper, so the listed files and the real ones agree. Failures
 * travel as text: an empty string is success, and the first filled one ends write.
 */
#include "EffectWriter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "AtlasPage.h"
#include "Canvas.h"
#include "Drawing.h"
#include "FrameList.h"
#include "Names.h"
#include "Painter.h"

namespace assetgen {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kLargest = 1024;
constexpr const char* kWords = "words";
constexpr Ink kLogoInk{palette::white, rgb(0x6a4a1a)};

// Rounds to three decimals in double, so that a float prints short: 0.1f widens to about
// 0.10000000149 and would be dumped with all its digits, but 0.1f * 1000.0 rounds to 100 and gives
// 0.1 back.
double num(float v) {
    return std::round(v * 1000.0) / 1000.0;
}

// One test at the end covers all the steps: a stream that failed to open ignores the text and
// stays failed, and the flush brings out errors of the buffered write.
bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::vector<std::string> folders(const ArmatureRow& row) {
    if (row.lang == Lang::Shared) return {row.dir};
    std::vector<std::string> out;
    for (const char* lang : kLanguageFolders) out.push_back(row.dir + lang);
    return out;
}

std::string particlePlist(const ParticleRow& r) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    xml += "    <key>texture</key><string>" + r.name + ".png</string>\n";
    xml += "    <key>maxParticles</key><integer>" + std::to_string(r.maxParticles) + "</integer>\n";
    // Dumping through Json gives short digits with a '.' whatever the C locale; std::to_string
    // would print six decimals and follow the locale.
    auto real = [&](const char* key, float v) {
        xml += std::string("    <key>") + key + "</key><real>" + Json(num(v)).dump() + "</real>\n";
    };
    real("duration", r.duration);
    real("emissionRate", r.emissionRate);
    real("life", r.life);
    real("lifeVariance", r.lifeVariance);
    real("speed", r.speed);
    real("speedVariance", r.speedVariance);
    real("angle", r.angle);
    real("angleVariance", r.angleVariance);
    real("gravityX", r.gravityX);
    real("gravityY", r.gravityY);
    real("positionVarianceX", r.positionVarianceX);
    real("positionVarianceY", r.positionVarianceY);
    real("startSize", r.startSize);
    real("startSizeVariance", r.startSizeVariance);
    real("endSize", r.endSize);
    auto colour = [&](const char* key, Rgba c) {
        xml += std::string("    <key>") + key + "</key>\n    <dict>";
        for (auto [name, v] : {std::pair{"red", c.r}, {"green", c.g}, {"blue", c.b}, {"alpha", c.a}}) {
            xml += std::string("<key>") + name + "</key><real>" + Json(num(v)).dump() + "</real>";
        }
        xml += "</dict>\n";
    };
    colour("startColor", r.startColor);
    colour("endColor", r.endColor);
    return xml + "</dict>\n</plist>\n";
}

Json armatureJson(const ArmatureRow& row) {
    Json bones = Json::array();
    for (const auto& b : row.bones) {
        Json j = {{"name", b.name}};
        if (!b.parent.empty()) j["parent"] = b.parent;
        j["frame"] = b.frame;
        j["x"] = num(b.x);
        j["y"] = num(b.y);
        j["z"] = b.z;
        bones.push_back(j);
    }
    Json tracks = Json::object();
    for (const auto& t : row.tracks) {
        Json keys = Json::array();
        for (const auto& k : t.keys) {
            keys.push_back({{"time", num(k.time)},
                            {"x", num(k.x)},
                            {"y", num(k.y)},
                            {"scaleX", num(k.scale)},
                            {"scaleY", num(k.scale)},
                            {"rotation", num(k.rotation)},
                            {"opacity", num(k.opacity)}});
        }
        tracks[t.bone] = keys;
    }
    // The extra braces around the animation make "animations" an array with one object in it; with
    // one pair fewer it would become that object itself.
    return {{"name", row.name},
            {"bones", bones},
            {"animations", {{{"name", row.animation}, {"duration", num(row.duration)}, {"bones", tracks}}}}};
}

}  // namespace

// Has to name exactly what writeParticle and writeArmature create. Generator takes such paths as
// `others`, for its duplicate check and its list of files; a file left out here would be missed by
// both.
std::vector<std::string> EffectWriter::paths(const std::vector<ParticleRow>& particles,
                                             const std::vector<ArmatureRow>& armatures) {
    std::vector<std::string> out;
    for (const auto& p : particles) {
        out.push_back(p.dir + p.name + ".plist");
        out.push_back(p.dir + p.name + ".png");
    }
    for (const auto& a : armatures) {
        for (const auto& dir : folders(a)) {
            for (const char* ext : {".png", ".plist", ".ExportJson"}) out.push_back(dir + a.name + ext);
        }
    }
    return out;
}

// Returns the first thing wrong, or an empty string. The emptiness of dir is tested before back(),
// which is undefined on an empty string, and the drawing test is what lets writeParticle
// dereference findDrawing.
std::string EffectWriter::checkParticle(const ParticleRow& r) {
    if (r.dir.empty() || r.dir.back() != '/') return "directory must end in '/'";
    if (!isPlainName(r.name) || !isSafeRelative(r.dir + r.name))
        return "name must be plain inside the output folder";
    if (!findDrawing(r.drawing)) return "no drawing named " + r.drawing;
    if (r.textureSize < 1 || r.textureSize > kLargest) return "texture size out of range";
    if (r.maxParticles < 1) return "an emitter needs particles";
    for (float v : {r.emissionRate, r.life, r.startSize}) {
        // Written as a negated comparison because NaN compares false with every number, so !(v >
        // 0) refuses it where v <= 0 would let it pass.
        if (!(v > 0) || !std::isfinite(v)) return "rate, life and start size must be above 0";
    }
    for (float v : {r.lifeVariance, r.speedVariance, r.angleVariance, r.startSizeVariance,
                    r.positionVarianceX, r.positionVarianceY}) {
        if (!(v >= 0)) return "variances must not be negative";
    }
    // With life 2 and variance 2 the shortest life would be 2 - 2 = 0, so equality is refused too;
    // a variance of 1.5 passes and leaves 0.5.
    if (r.lifeVariance >= r.life) return "the life variance must leave every particle some life";
    if (!(r.endSize >= 0 || r.endSize == -1)) return "the end size must be -1 or not negative";
    if (!(r.duration > 0 || r.duration == -1)) return "the duration must be -1 or above 0";
    return {};
}

// Builds up the sets of known names as it goes: frames first, then bones against the frames, then
// tracks against the bones, so the three loops cannot change places.
std::string EffectWriter::checkArmature(const ArmatureRow& r) const {
    if (r.dir.empty() || r.dir.back() != '/') return "directory must end in '/'";
    if (!isPlainName(r.name) || !isSafeRelative(r.dir + r.name))
        return "name must be plain inside the output folder";
    std::set<std::string> frames;
    for (const auto& f : r.frames) {
        if (!isPlainName(f.name) || !frames.insert(f.name).second)
            return "frame " + f.name + " is not plain or unique";
        if (f.w < 1 || f.h < 1 || f.w > kLargest || f.h > kLargest)
            return "frame " + f.name + " size out of range";
        if (f.drawing == kWords) {
            if (r.words.empty() || lettering_.fitSize(r.words, {0, 0, f.w, f.h}) == 0) {
                return "frame " + f.name + " needs words that fit";
            }
        } else if (!findDrawing(f.drawing)) {
            return "frame " + f.name + " names no drawing: " + f.drawing;
        }
    }
    std::set<std::string> bones;
    for (const auto& b : r.bones) {
        // A bone's own name is inserted only at the end of its turn, so a bone that names itself
        // or a later one as parent is refused; that rules out loops in the hierarchy.
        if (!b.parent.empty() && !bones.count(b.parent))
            return "bone " + b.name + " has no parent listed before it";
        if (!b.frame.empty() && !frames.count(b.frame))
            return "bone " + b.name + " shows the missing frame " + b.frame;
        if (!bones.insert(b.name).second) return "two bones are called " + b.name;
    }
    if (r.animation.empty() || !(r.duration > 0)) return "the animation needs a name and a duration";
    for (const auto& t : r.tracks) {
        if (!bones.count(t.bone)) return "keys for the missing bone " + t.bone;
        for (size_t i = 0; i < t.keys.size(); ++i) {
            const auto& k = t.keys[i];
            // Equal times are allowed: with a duration of 2, keys at 0, 1, 1 and 2 pass, while 0,
            // 1.5 and 1 fail at the third key.
            if (i > 0 && k.time < t.keys[i - 1].time) return "keys of " + t.bone + " out of time order";
            if (k.time < 0 || k.time > r.duration)
                return "a key of " + t.bone + " lies outside the animation";
            if (k.opacity < 0 || k.opacity > 255) return "an opacity of " + t.bone + " is out of range";
        }
    }
    return {};
}

std::vector<std::string> EffectWriter::check(const std::vector<ParticleRow>& particles,
                                             const std::vector<ArmatureRow>& armatures) const {
    std::vector<std::string> problems;
    for (const auto& p : particles) {
        if (auto why = checkParticle(p); !why.empty())
            problems.push_back("particles " + p.dir + p.name + ": " + why);
    }
    for (const auto& a : armatures) {
        if (auto why = checkArmature(a); !why.empty())
            problems.push_back("armature " + a.dir + a.name + ": " + why);
    }
    return problems;
}

std::string EffectWriter::writeParticle(const ParticleRow& r) const {
    Canvas texture(r.textureSize, r.textureSize);
    Painter::paintDrawing(*findDrawing(r.drawing), {0, 0, r.textureSize, r.textureSize}, texture);
    // Extensions are appended as text, since replace_extension would cut a name such as "star.big"
    // at its dot.
    const auto base = outDir_ / (r.dir + r.name);
    if (!texture.savePng(base.string() + ".png"))
        return "cannot write " + base.string() + ".png: " + SDL_GetError();
    if (!writeText(base.string() + ".plist", particlePlist(r)))
        return "cannot write " + base.string() + ".plist";
    return {};
}

std::string EffectWriter::writeArmature(const ArmatureRow& r, const std::string& dir) const {
    AtlasPage page;
    for (const auto& f : r.frames) page.add(f.name, f.w, f.h);
    page.layOut(256);
    Canvas sheet(page.width(), page.height());
    for (const auto& piece : page.pieces()) {
        // The page was filled from r.frames, so the search is expected to find a match, and
        // checkArmature's unique names make it the right one: two frames of one name would both
        // get the first one's drawing.
        const auto& f = *std::find_if(r.frames.begin(), r.frames.end(),
                                      [&](const auto& x) { return x.name == piece.name; });
        // Painted on a canvas of its own first, so that nothing drawn beyond the frame's edge
        // reaches the pieces beside it.
        Canvas picture(piece.w, piece.h);
        if (f.drawing == kWords) {
            if (!lettering_.draw(picture, r.words, {0, 0, piece.w, piece.h}, kLogoInk)) {
                return "cannot set the words of " + dir + r.name + ": " + SDL_GetError();
            }
        } else {
            Painter::paintDrawing(*findDrawing(f.drawing), {0, 0, piece.w, piece.h}, picture);
        }
        sheet.place(picture, piece.x, piece.y);
    }
    const auto base = (outDir_ / (dir + r.name)).string();
    if (!sheet.savePng(base + ".png")) return "cannot write " + base + ".png: " + SDL_GetError();
    if (!writeText(base + ".plist", frameListPlist(r.name + ".png", page)))
        return "cannot write " + base + ".plist";
    if (!writeText(base + ".ExportJson", armatureJson(r).dump(1) + "\n"))
        return "cannot write " + base + ".ExportJson";
    return {};
}

std::string EffectWriter::write(const std::vector<ParticleRow>& particles,
                                const std::vector<ArmatureRow>& armatures) const {
    // create_directories reports no error for a folder that is already there, so rows may share
    // one.
    auto makeFolder = [&](const std::string& dir) -> std::string {
        std::error_code ec;
        std::filesystem::create_directories(outDir_ / dir, ec);
        return ec ? "cannot create " + (outDir_ / dir).string() + ": " + ec.message() : std::string();
    };
    for (const auto& p : particles) {
        if (auto failure = makeFolder(p.dir); !failure.empty()) return failure;
        if (auto failure = writeParticle(p); !failure.empty()) return failure;
    }
    for (const auto& a : armatures) {
        for (const auto& dir : folders(a)) {
            if (auto failure = makeFolder(dir); !failure.empty()) return failure;
            if (auto failure = writeArmature(a, dir); !failure.empty()) return failure;
        }
    }
    return {};
}

}  // namespace assetgen
