// The picture that asks for the device to be turned: the puppy beside a phone and a curved arrow,
// pieces the game turns and nods, no words.
#include <cmath>

#include "AssetTable.h"
#include "Drawing.h"

namespace assetgen {

namespace {

namespace p = palette;
using S = Shape;

constexpr float kPi = 3.14159265f;

std::vector<Shape> phone() {
    return join({figure({S::box(8, 4, 92, 156, 16, rgb(0x4a5a70))}),
                 {S::box(16, 20, 84, 132, 6, p::sky), S::circle(50, 144, 6, p::grey),
                  S::circle(50, 76, 16, p::sun), S::box(16, 104, 84, 132, 0, p::grass)}});
}

// A quarter turn, clockwise, ending in its head.
std::vector<Shape> turnArrow() {
    std::vector<Shape> arc;
    const float cx = 50, cy = 60, r = 38;
    for (int deg = 190; deg <= 300; deg += 10) {
        const float a0 = float(deg) * kPi / 180, a1 = float(deg + 10) * kPi / 180;
        arc.push_back(S::capsule(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
                                 cy + r * std::sin(a1), 6, p::orange));
    }
    const float a = 310 * kPi / 180;
    const float hx = cx + r * std::cos(a), hy = cy + r * std::sin(a);
    arc.push_back(S::polygon({{hx - 14, hy - 14}, {hx + 18, hy - 2}, {hx - 4, hy + 20}}, p::orange));
    return figure(arc, 3);
}

}  // namespace

const std::vector<Drawing>& turnMeDrawings() {
    static const std::vector<Drawing> all = {
        {"phone", 100, 160, phone()},
        {"turnArrow", 100, 100, turnArrow()},
    };
    return all;
}

void addTurnMe(std::vector<AssetRow>& rows) {
    const std::string dir = "images/layer/TurnMe/";
    const std::vector<AssetRow> more = {
        {dir, "dog.png", Lang::Shared, 240, 240, Look::Clear, {}, "puppy", {}, {}},
        {dir, "phone.png", Lang::Shared, 150, 240, Look::Clear, {}, "phone", {}, {}},
        {dir, "arrow.png", Lang::Shared, 150, 150, Look::Clear, {}, "turnArrow", {}, {}},
    };
    rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace assetgen
