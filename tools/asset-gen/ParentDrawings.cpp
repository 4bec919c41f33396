// The parents' corner: the sound switches, the choice buttons, and the calm night picture that ends
// play time.
#include <cmath>

#include "AssetTable.h"
#include "Drawing.h"

namespace assetgen {

namespace {

namespace p = palette;
using S = Shape;

constexpr float kPi = 3.14159265f;
constexpr Rgba kNight = rgb(0x243a6b);
constexpr Rgba kNightDeep = rgb(0x141f40);
constexpr Rgba kMoon = rgb(0xfff1b0);
constexpr Rgba kStar = rgb(0xfff8d6, 0.9f);
// The moon's picture: the crescent's circle and its faint halo (1.3 times as wide) with a margin.
constexpr int kMoonSize = 440;
constexpr float kMoonRadius = 150;

std::vector<Shape> musicNote() {
    return figure({S::ellipse(34, 74, 16, 12, p::white), S::ellipse(74, 64, 16, 12, p::white),
                   S::box(44, 20, 52, 74, 2, p::white), S::box(84, 12, 92, 64, 2, p::white),
                   S::polygon({{44, 20}, {92, 10}, {92, 26}, {44, 36}}, p::white)});
}

// An arc of radius r around (cx, cy) from a0 to a1 degrees (clockwise from the right), as short bars.
std::vector<Shape> arc(float cx, float cy, float r, float a0, float a1, float halfWidth, Rgba c) {
    std::vector<Shape> out;
    constexpr int kPieces = 6;
    auto at = [&](int i) {
        const float a = (a0 + (a1 - a0) * float(i) / kPieces) * kPi / 180;
        return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    for (int i = 0; i < kPieces; ++i) {
        Point from = at(i), to = at(i + 1);
        out.push_back(S::capsule(from.x, from.y, to.x, to.y, halfWidth, c));
    }
    return out;
}

std::vector<Shape> speaker() {
    return figure(join({{S::box(12, 38, 36, 62, 3, p::white),
                         S::polygon({{32, 38}, {58, 16}, {58, 84}, {32, 62}}, p::white)},
                        arc(58, 50, 18, -45, 45, 4, p::white),
                        arc(58, 50, 32, -45, 45, 4, p::white)}));
}

// Laid over a switch that is off.
std::vector<Shape> offSlash() {
    return figure({S::capsule(18, 82, 82, 18, 7, p::red)});
}

std::vector<Shape> hourglass() {
    return figure({S::box(22, 8, 78, 18, 4, p::wood), S::box(22, 82, 78, 92, 4, p::wood),
                   S::polygon({{28, 18}, {72, 18}, {54, 50}, {72, 82}, {28, 82}, {46, 50}}, p::sky),
                   S::polygon({{38, 72}, {62, 72}, {68, 82}, {32, 82}}, p::sun)});
}

std::vector<Shape> padlock() {
    return join({{S::ring(50, 40, 18, 6, p::grey).outline(kLine, kEdge)},
                 figure({S::box(24, 42, 76, 88, 10, p::sun)}),
                 {S::circle(50, 60, 7, kEdge), S::box(47, 60, 53, 76, 2, kEdge)}});
}

// The padlock asleep, its keyhole turned into two closed eyes: the gates are shut for a while.
std::vector<Shape> sleepingPadlock() {
    return join({{S::ring(50, 40, 18, 6, p::grey).outline(kLine, kEdge)},
                 figure({S::box(24, 42, 76, 88, 10, p::sun)}),
                 arc(40, 62, 7, 20, 160, 2.5f, kEdge),
                 arc(60, 62, 7, 20, 160, 2.5f, kEdge),
                 {S::ellipse(34, 76, 5, 3, p::pink), S::ellipse(66, 76, 5, 3, p::pink)}});
}

// A crescent: the circle at (cx, cy) less the circle of the same size moved by (dx, dy), with a
// closed, smiling eye and a rosy cheek, as calm as a lullaby.
std::vector<Shape> sleepingMoon(float cx, float cy, float r, float dx, float dy) {
    const float bx = cx + dx, by = cy + dy;
    const float facing = std::atan2(cy - by, cx - bx);
    std::vector<Point> edge;
    constexpr int kSteps = 96;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = facing - kPi + 2 * kPi * float(i) / kSteps;
        Point q{cx + r * std::cos(t), cy + r * std::sin(t)};
        if (std::hypot(q.x - bx, q.y - by) > r) edge.push_back(q);
    }
    for (int i = kSteps; i >= 0; --i) {
        const float t = facing - kPi + 2 * kPi * float(i) / kSteps;
        Point q{bx + r * std::cos(t), by + r * std::sin(t)};
        if (std::hypot(q.x - cx, q.y - cy) < r) edge.push_back(q);
    }
    const float ex = cx + std::cos(facing) * r * 0.62f, ey = cy + std::sin(facing) * r * 0.62f;
    return join({{S::circle(cx, cy, r * 1.3f, rgb(0xfff1b0, 0.05f))},
                 figure({S::polygon(edge, kMoon)}, 4, rgb(0xe8c860)),
                 arc(ex, ey - r * 0.12f, r * 0.1f, 20, 160, 2.5f, kEdge),
                 {S::ellipse(ex + r * 0.02f, ey + r * 0.08f, r * 0.07f, r * 0.045f, p::pink)}});
}

// The moon on its own picture, its halo touching the edges, so the game fits it inside any window.
std::vector<Shape> moon() {
    return sleepingMoon(kMoonSize / 2.0f, kMoonSize / 2.0f, kMoonRadius, 80, -50);
}

// The sky: stars and hills, painted to be cropped at the top or sides on a window of another shape.
std::vector<Shape> nightScene() {
    std::vector<Shape> stars;
    const float spots[][3] = {{90, 120, 7},  {230, 60, 5},  {380, 150, 6}, {520, 80, 4},  {700, 70, 6},
                              {900, 140, 5}, {960, 330, 4}, {130, 320, 5}, {300, 420, 4}, {820, 460, 5},
                              {610, 230, 3}, {450, 330, 3}, {60, 520, 4},  {980, 560, 4}};
    for (const auto& s : spots) {
        stars.push_back(S::circle(s[0], s[1], s[2], kStar));
        stars.push_back(S::capsule(s[0] - s[2] * 2, s[1], s[0] + s[2] * 2, s[1], 1.2f, kStar));
        stars.push_back(S::capsule(s[0], s[1] - s[2] * 2, s[0], s[1] + s[2] * 2, 1.2f, kStar));
    }
    return join(
        {{S::box(0, 0, 1024, 768, 0, kNightDeep).fadeTo(kNight)},
         stars,
         {S::ellipse(240, 760, 420, 120, rgb(0x1b2d55)), S::ellipse(820, 780, 460, 140, rgb(0x1b2d55))}});
}

}  // namespace

const std::vector<Drawing>& parentDrawings() {
    static const std::vector<Drawing> all = {
        {"musicNote", 100, 100, musicNote()},    {"speaker", 100, 100, speaker()},
        {"offSlash", 100, 100, offSlash()},      {"hourglass", 100, 100, hourglass()},
        {"padlock", 100, 100, padlock()},        {"sleepingPadlock", 100, 100, sleepingPadlock()},
        {"nightScene", 1024, 768, nightScene()}, {"moon", float(kMoonSize), float(kMoonSize), moon()},
    };
    return all;
}

void addParentCorner(std::vector<AssetRow>& rows) {
    namespace p = palette;
    const std::string parent = "images/layer/ParentControl/";
    const std::string night = "images/layer/Bedtime/";
    const std::vector<AssetRow> more = {
        // The sound switches: 110-point round buttons; the slash lies over a switch that is off.
        {parent, "switchMusic.png", Lang::Shared, 110, 110, Look::Round, p::skyDeep, "musicNote", {}, {}},
        {parent, "switchEffect.png", Lang::Shared, 110, 110, Look::Round, p::skyDeep, "speaker", {}, {}},
        {parent, "switchOff.png", Lang::Shared, 110, 110, Look::Clear, {}, "offSlash", {}, {}},
        // A choice (a language, a play-time limit): white, tinted by the game for the chosen one.
        {parent, "choiceBg.png", Lang::Shared, 150, 72, Look::Button, p::white, "", {}, {}},
        {parent, "playTime.png", Lang::Shared, 64, 64, Look::Clear, {}, "hourglass", {}, {}},
        // The doors to the gate: the dots of the ring that fills while a finger holds one, and the
        // sleeping lock each shows while the gates are shut after a miss.
        {parent, "holdDot.png", Lang::Shared, 18, 18, Look::Clear, {}, "disc", {}, {}},
        {parent,
         "lockAsleep.png",
         Lang::Shared,
         84,
         84,
         Look::Round,
         rgb(0x8a9bd6),
         "sleepingPadlock",
         {},
         {}},
        // Play time is up: the calm picture, the adult's way back through the gate, and after it the
        // two ways on (play on, close the game), which the game gives words beside them.
        {night, "bg.png", Lang::Shared, 1024, 768, Look::Scene, {}, "nightScene", {}, {}},
        {night, "moon.png", Lang::Shared, kMoonSize, kMoonSize, Look::Clear, {}, "moon", {}, {}},
        {night, "lock.png", Lang::Shared, 84, 84, Look::Round, rgb(0x3b5694), "padlock", {}, {}},
        {night, "goOn.png", Lang::Shared, 140, 140, Look::Round, p::grassDeep, "play", {}, {}},
        {night, "close.png", Lang::Shared, 140, 140, Look::Round, p::red, "cross", {}, {}},
    };
    rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace assetgen
