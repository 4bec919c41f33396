// The rooms' small props, each a picture of its own on the room picture, for the child to tap: the
// parlour's teddy, toy box and bell, the bathroom's duck and shampoo, the yard's watering can and bird.
#include "AssetTable.h"
#include "Drawing.h"

namespace assetgen {

namespace {

namespace p = palette;
using S = Shape;

// Coordinates are units of the 100 x 100 square given in propDrawings(), with y growing downwards.
// The head reaches y 62 (36 + 26) and the body starts at y 50 (74 - 24), so they overlap without a
// gap. Body and feet both end at y 98.
std::vector<Shape> teddy() {
    const Rgba fur = rgb(0xc98b55), light = rgb(0xf0c99a);
    // Order matters in the joined lists: the light ear centres, muzzle and belly lie wholly within
    // the fur and would be hidden if they came before it.
    return join(
        {figure({S::circle(28, 20, 11, fur), S::circle(72, 20, 11, fur), S::circle(50, 36, 26, fur),
                 S::ellipse(50, 74, 30, 24, fur), S::circle(24, 88, 10, fur), S::circle(76, 88, 10, fur)}),
         {S::circle(28, 20, 5, light), S::circle(72, 20, 5, light), S::ellipse(50, 44, 11, 8, light),
          S::circle(50, 40, 4, p::ink), S::circle(40, 30, 3.5f, p::ink), S::circle(60, 30, 3.5f, p::ink),
          S::ellipse(50, 76, 16, 13, light), S::box(40, 58, 60, 64, 3, p::red)}});
}

std::vector<Shape> toyBox() {
    // The lid is 4 units wider than the box on each side and overlaps its top by 4 (y 36 to 40),
    // so moving one means moving the other.
    return join({figure({S::box(8, 36, 92, 94, 8, p::skyDeep), S::box(4, 24, 96, 40, 6, p::blue)}),
                 {S::circle(30, 64, 9, p::sun), S::box(56, 56, 74, 74, 3, p::red),
                  S::polygon({{50, 20}, {62, 4}, {70, 22}}, p::grassDeep), S::circle(34, 22, 8, p::rose)}});
}

std::vector<Shape> bell() {
    // The cord's round end reaches y 20, past the bell's top corner at y 18, and the clapper's top
    // (86 - 8) just touches the rim at y 78.
    return join(
        {{S::capsule(50, 2, 50, 18, 2, p::brown)},
         figure({S::polygon({{28, 70}, {34, 30}, {50, 18}, {66, 30}, {72, 70}, {80, 78}, {20, 78}}, p::sun),
                 S::circle(50, 86, 8, p::orange)}),
         {S::ellipse(40, 44, 5, 12, rgb(0xffffff, 0.5f))}});
}

std::vector<Shape> duck() {
    // The beak starts at x 80, inside the head's right edge at x 84 (66 + 18), which keeps them
    // joined.
    return join({figure({S::ellipse(46, 66, 38, 24, p::lemon), S::circle(66, 36, 18, p::lemon),
                         S::polygon({{80, 36}, {98, 40}, {80, 46}}, p::orange)}),
                 {S::circle(70, 31, 3.5f, p::ink), S::ellipse(38, 62, 14, 8, rgb(0xffffff, 0.45f))}});
}

std::vector<Shape> shampoo() {
    // outline() is const and returns a new Shape, so the chained result is what enters the list.
    return join({figure({S::box(36, 4, 64, 24, 4, p::white), S::box(24, 22, 76, 96, 14, p::mint)}),
                 {S::box(32, 44, 68, 74, 6, p::white), S::circle(50, 59, 9, p::pink),
                  S::circle(42, 14, 3, rgb(0xffffff, 0.9f)).outline(1.5f, p::sky),
                  S::circle(30, 8, 4, rgb(0xffffff, 0.9f)).outline(1.5f, p::sky)}});
}

std::vector<Shape> wateringCan() {
    // The spout starts inside the can and is listed before it, so the can covers its root; the
    // ring handle comes after and lies over the can's side.
    return join({figure({S::capsule(62, 44, 96, 18, 5, p::grassDeep), S::box(18, 36, 70, 92, 10, p::grass),
                         S::ring(28, 46, 18, 4, p::grassDeep)}),
                 {S::ellipse(96, 16, 7, 5, p::grassDeep), S::ellipse(34, 58, 8, 18, rgb(0xffffff, 0.3f))}});
}

std::vector<Shape> bird() {
    // The legs start at y 78, just inside the body's lower edge at y 80.
    return join({figure({S::ellipse(48, 58, 30, 22, p::skyDeep), S::circle(70, 38, 16, p::skyDeep),
                         S::polygon({{84, 36}, {98, 40}, {84, 44}}, p::orange),
                         S::polygon({{22, 52}, {2, 40}, {10, 62}}, p::blue)}),
                 {S::circle(74, 34, 3.5f, p::ink), S::ellipse(44, 64, 18, 10, p::cream),
                  S::capsule(44, 78, 42, 92, 2, p::orange), S::capsule(56, 78, 58, 92, 2, p::orange)}});
}

}  // namespace

const std::vector<Drawing>& propDrawings() {
    // Built once, on the first call, so the returned reference stays valid for later callers. The
    // names are the link to addRoomProps(), whose rows repeat them as plain strings: rename one in
    // both places.
    static const std::vector<Drawing> all = {
        {"propTeddy", 100, 100, teddy()},     {"propToyBox", 100, 100, toyBox()},
        {"propBell", 100, 100, bell()},       {"propDuck", 100, 100, duck()},
        {"propShampoo", 100, 100, shampoo()}, {"propWateringCan", 100, 100, wateringCan()},
        {"propBird", 100, 100, bird()},
    };
    return all;
}

// Appends to the caller's rows and leaves earlier ones in place; a second call on the same vector
// would add the props again.
void addRoomProps(std::vector<AssetRow>& rows) {
    // These folders are spelled out again in SkeletonTable.cpp, so a change has to be made in
    // both.
    const std::string parlour = "images/layer/gameLayer/ParlourRoom/";
    const std::string bath = "images/layer/gameLayer/BathRoom/";
    const std::string yard = "images/layer/gameLayer/YardRoom/";
    const std::vector<AssetRow> more = {
        {parlour, "prop_teddy.png", Lang::Shared, 110, 110, Look::Clear, {}, "propTeddy", {}, {}},
        {parlour, "prop_toybox.png", Lang::Shared, 120, 120, Look::Clear, {}, "propToyBox", {}, {}},
        {parlour, "prop_bell.png", Lang::Shared, 70, 70, Look::Clear, {}, "propBell", {}, {}},
        {bath, "prop_duck.png", Lang::Shared, 80, 80, Look::Clear, {}, "propDuck", {}, {}},
        {bath, "prop_shampoo.png", Lang::Shared, 70, 70, Look::Clear, {}, "propShampoo", {}, {}},
        {yard, "prop_wateringcan.png", Lang::Shared, 110, 110, Look::Clear, {}, "propWateringCan", {}, {}},
        {yard, "prop_bird.png", Lang::Shared, 70, 70, Look::Clear, {}, "propBird", {}, {}},
    };
    rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace assetgen
