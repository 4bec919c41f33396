// The pieces of the skeletons (the puppy, the decorations, the close-ups), the launch logo and the
// particles. Each box is the piece's size in points, so a piece is painted one unit to one pixel.
#include <cmath>

#include "Drawing.h"

namespace assetgen {

namespace {

namespace p = palette;
using S = Shape;

// Angles in this code are written in degrees; each is multiplied by kPi / 180 before it goes to
// cos and sin, which take radians.
constexpr float kPi = 3.14159265f;
// Small pieces pass their own thinner width, such as 1.5 for the crumbs or 2 for the tag, where 3
// would swallow the shape; the launch badge uses 4 and 5.
constexpr float kPart = 3;  // outline width of the pieces
constexpr Rgba kFur = p::tan;
// The far leg and far haunch take this tone instead of kFur, so that they can be told from the
// near ones when they overlap. The far ear gets the same effect by shading kEar.
constexpr Rgba kFurFar = rgb(0xd4a264);
constexpr Rgba kEar = p::brown;
constexpr Rgba kMouth = rgb(0x8a3a44);
constexpr Rgba kMud = rgb(0x7a5230, 0.9f);
// The second argument lets what lies behind show through a little. The drops, the stream and the
// pool share this colour, so a change here keeps them matching.
constexpr Rgba kWater = rgb(0x6cc4f0, 0.85f);
constexpr Rgba kFoamEdge = rgb(0x7fb8e0);

// Builds one closed polygon whose corners alternate between radius r0 (the tips) and r1 (the
// notches) around (cx, cy). It has no outline of its own; callers chain one on. With points at 0
// the loop does not run and the polygon is empty.
Shape star(float cx, float cy, float r0, float r1, int points, Rgba c) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees, which is straight up because y grows downwards, and steps by half
        // the angle between two tips. For star(30, 30, 27, 12, 5) corner 0 is the tip at (30, 3),
        // and corner 1, at -54 degrees with radius 12, is the notch near (37, 20.3). The 180.f
        // keeps the division in floats for any number of points.
        const float a = (-90 + 180.f * i / points) * kPi / 180;
        const float r = i % 2 ? r1 : r0;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return S::polygon(pts, c);
}

// A leg with some flesh on it: round at the top, narrower to the ankle, on a paw wider than the ankle.
std::vector<Shape> leg(Rgba fur) {
    // The fur and the paw go through figure together and share its outline. The gleam and the two
    // toe lines are joined after it, so they lie on top and stay free of that outline. The paw is
    // 17 to each side against the ankle's 12, and stays cream whichever fur is passed in. All
    // numbers belong to the 40 by 72 box that both leg entries declare, so resizing the leg means
    // changing those too.
    return join({figure({S::ellipse(20, 16, 17, 15, fur), S::capsule(20, 16, 20, 52, 12, fur),
                         S::ellipse(21, 60, 17, 10, p::cream)},
                        kPart),
                 {S::ellipse(14, 18, 5, 9, rgb(0xffffff, 0.25f)), S::capsule(16, 61, 16, 66, 1.2f, kEdge),
                  S::capsule(26, 61, 26, 66, 1.2f, kEdge)}});
}

// The cluster is laid out for a box of 60 by 50 and scaled by one factor, the smaller of the two
// ratios, so the bubbles stay round and none leaves the box. At 120 by 50 the factor is min(2, 1)
// = 1: the cluster keeps its size and sits at the left, as nothing centres it.
std::vector<Shape> lather(float w, float h) {
    const float s = std::min(w / 60, h / 50);
    std::vector<Shape> bubbles;
    // Each row is x, y and radius. The circles span 6 to 54 across and 7 to 46 down, which leaves
    // room for their outline of 2 inside 60 by 50; keep that margin when moving a bubble.
    const float spots[][3] = {{20, 30, 13}, {38, 22, 15}, {44, 36, 10}, {26, 16, 9}, {14, 38, 8}};
    for (const auto& b : spots) {
        // Every bubble has its own outline, not a shared one through figure, so the edges between
        // overlapping bubbles show. The width of 2 is not multiplied by s and stays the same at
        // any size.
        bubbles.push_back(S::circle(b[0] * s, b[1] * s, b[2] * s, p::white).outline(2, kFoamEdge));
    }
    // Added last so that it lies over the white bubbles.
    bubbles.push_back(S::circle(34 * s, 17 * s, 3 * s, p::sky));
    return bubbles;
}

// Draws six petals of radius 15 on a circle of radius 20 around (40, 40), so the flower reaches
// from 5 to 75 in its box of 80. Neighbouring centres are 20 apart, less than a petal's width of
// 30, so the petals overlap into one shape.
std::vector<Shape> flowerHead(Rgba petal, Rgba heart) {
    std::vector<Shape> petals;
    for (int i = 0; i < 6; ++i) {
        // The multiplication runs before the division and kPi makes it a float, so no fraction is
        // lost. Petal 0 points right, to (60, 40); petal 1, at 60 degrees, sits lower, near (50,
        // 57.3).
        const float a = i * 60 * kPi / 180;
        petals.push_back(S::circle(40 + 20 * std::cos(a), 40 + 20 * std::sin(a), 15, petal));
    }
    // The petals leave a small gap in the middle, about 6 from the centre at its widest. The
    // heart, with radius 13, comes after them and covers it.
    return join({figure(petals, kPart), {S::circle(40, 40, 13, heart).outline(kPart, kEdge)}});
}

std::vector<Shape> wing(Rgba c) {
    // The upper lobe ends at y 56 and the lower one starts at 48, so they overlap and hold
    // together as one wing. Moving either by more than that 8 would split it.
    return join({figure({S::ellipse(40, 30, 34, 26, c), S::ellipse(34, 66, 24, 18, shade(c, 0.9f))}, kPart),
                 {S::circle(46, 28, 9, rgb(0xffffff, 0.6f)), S::circle(32, 66, 6, rgb(0xffffff, 0.5f))}});
}

std::vector<Shape> towel(Rgba c) {
    // The rail is painted first and the cloth's top edge lies on its centre line at y 14, so the
    // cloth hides the lower half and seems to hang over it. The stripes have square ends and run
    // the cloth's full width, 26 to 134. They stop at y 202, above the rounded corners that begin
    // at 206; lower down their ends would stick out.
    return join(
        {{S::capsule(20, 14, 140, 14, 6, p::wood).outline(kPart, kEdge)},
         figure({S::box(26, 14, 134, 220, 14, c)}, kPart),
         {S::box(26, 170, 134, 186, 0, rgb(0xffffff, 0.7f)), S::box(26, 194, 134, 202, 0, shade(c, 0.85f))}});
}

// Each entry is a name, the box's width and height, and shapes in that box's units from its top
// left corner. Asset rows pick a drawing by its name, so renaming one means changing the rows that
// use it. Later shapes cover earlier ones, and erase cuts only what is already there: the glow
// loses its inner ellipse and keeps a rim 10 to 12 wide, and the mushroom cap is cut flat at y 60
// before its white spots are added.
std::vector<Drawing> build() {
    return {
        // The puppy, facing right.
        {"pupBody", 200, 120,
         join({figure({S::ellipse(100, 60, 93, 53, kFur)}, kPart),
               {S::ellipse(62, 38, 36, 22, rgb(0xa8734a, 0.85f)),
                S::ellipse(120, 30, 30, 10, rgb(0xffffff, 0.25f))}})},
        {"pupBelly", 120, 56, {S::ellipse(60, 28, 58, 26, p::cream)}},
        {"pupLegNear", 40, 72, leg(kFur)},
        {"pupLegFar", 40, 72, leg(kFurFar)},
        // The thigh over the top of a back leg: it keeps the leg's volume when the leg folds (sitting,
        // lying).
        {"pupHaunch", 64, 60,
         join({figure({S::ellipse(32, 30, 29, 27, kFur)}, kPart),
               {S::ellipse(24, 20, 10, 7, rgb(0xffffff, 0.25f))}})},
        {"pupHaunchFar", 64, 60, figure({S::ellipse(32, 30, 29, 27, kFurFar)}, kPart)},
        {"pupTail", 36, 84,
         join({figure({S::capsule(12, 76, 14, 44, 9, kFur), S::capsule(14, 44, 24, 16, 8, kFur)}, kPart),
               {S::circle(24, 14, 8, p::cream)}})},
        {"pupHead", 150, 136,
         join({figure({S::ellipse(75, 70, 70, 62, kFur)}, kPart),
               {S::ellipse(60, 34, 26, 12, rgb(0xffffff, 0.3f))}})},
        {"pupEarFar", 48, 92, figure({S::ellipse(24, 46, 19, 42, shade(kEar, 0.85f))}, kPart)},
        {"pupEarNear", 48, 92,
         join({figure({S::ellipse(24, 46, 19, 42, kEar)}, kPart),
               {S::ellipse(20, 30, 6, 16, rgb(0xffffff, 0.2f))}})},
        {"pupMuzzle", 92, 66, figure({S::ellipse(46, 33, 42, 28, p::cream)}, kPart)},
        {"pupNose",
         34,
         26,
         {S::ellipse(17, 13, 14, 10, p::ink), S::ellipse(12, 9, 4, 2.5f, rgb(0xffffff, 0.6f))}},
        {"pupEye",
         24,
         30,
         {S::ellipse(12, 15, 10, 13, p::ink), S::circle(15, 9, 4, p::white), S::circle(8, 20, 2, p::white)}},
        {"pupMouth", 46, 32, {S::ellipse(23, 16, 20, 13, kMouth).outline(kPart, kEdge)}},
        {"pupTongue",
         28,
         40,
         {S::capsule(14, 9, 14, 28, 10, p::rose).outline(2.5f, kEdge),
          S::capsule(14, 12, 14, 26, 1.2f, shade(p::rose, 0.8f))}},
        {"pupCheek", 32, 20, {S::ellipse(16, 10, 14, 8, rgb(0xffb3c7, 0.75f))}},
        {"pupTag", 26, 26, {star(13, 13, 11, 5, 5, p::sun).outline(2, kEdge)}},
        // Food left round the mouth after eating: a smear and crumbs.
        {"pupCrumbs",
         64,
         40,
         {S::ellipse(30, 20, 22, 12, rgb(0xa8734a, 0.85f)),
          S::circle(48, 14, 5, p::wood).outline(1.5f, kEdge),
          S::circle(14, 26, 4, p::wood).outline(1.5f, kEdge),
          S::circle(40, 30, 3.5f, p::wood).outline(1.5f, kEdge)}},
        {"pupMud",
         48,
         34,
         {S::ellipse(22, 18, 18, 12, kMud), S::circle(36, 12, 8, kMud), S::circle(10, 26, 5, kMud),
          S::circle(40, 28, 3, kMud)}},
        {"pupLather", 60, 50, lather(60, 50)},
        {"pupDrop",
         20,
         28,
         {S::polygon({{10, 2}, {17, 16}, {3, 16}}, kWater), S::circle(10, 18, 7.5f, kWater),
          S::ellipse(7, 17, 2, 3.5f, rgb(0xffffff, 0.8f))}},
        {"pupBottle", 44, 84,
         join({figure({S::box(8, 26, 36, 80, 10, p::white), S::box(12, 14, 32, 28, 3, p::sky),
                       S::capsule(22, 4, 22, 14, 6, p::orange)},
                      kPart),
               {S::box(11, 44, 33, 76, 7, p::cream)}})},
        {"pupFrisbee",
         80,
         28,
         // The same blue frisbee as the one thrown (the "frisbee" drawing), seen edge on.
         {S::ellipse(40, 14, 36, 10, p::blue).outline(kPart, kEdge), S::ellipse(40, 13, 24, 6, p::skyDeep),
          S::ellipse(40, 11, 14, 3, p::gloss)}},
        {"pupBowPink", 60, 36,
         figure({S::polygon({{30, 18}, {4, 4}, {4, 32}}, p::pink),
                 S::polygon({{30, 18}, {56, 4}, {56, 32}}, p::pink), S::circle(30, 18, 7, p::rose)},
                kPart)},
        {"pupBowBlue", 60, 36,
         figure({S::polygon({{30, 18}, {4, 4}, {4, 32}}, p::sky),
                 S::polygon({{30, 18}, {56, 4}, {56, 32}}, p::sky), S::circle(30, 18, 7, p::blue)},
                kPart)},
        {"pupBowRed", 60, 36,
         figure({S::polygon({{30, 18}, {4, 4}, {4, 32}}, p::red),
                 S::polygon({{30, 18}, {56, 4}, {56, 32}}, p::red), S::circle(30, 18, 7, p::sun)},
                kPart)},

        // Stars and glints.
        {"star",
         60,
         60,
         {star(30, 30, 27, 12, 5, p::lemon).outline(2.5f, p::orange), S::circle(24, 24, 4, p::gloss)}},
        {"glint",
         40,
         40,
         {S::polygon({{20, 0}, {24, 16}, {40, 20}, {24, 24}, {20, 40}, {16, 24}, {0, 20}, {16, 16}},
                     rgb(0xffffff, 0.95f))}},
        {"glow",
         320,
         140,
         {S::ellipse(160, 70, 152, 62, rgb(0xfff6b0, 0.85f)), S::ellipse(160, 70, 140, 52, p::none).erase()}},

        // Choose screen: a pot of flowers and a butterfly.
        {"pot", 120, 90,
         join({figure({S::polygon({{10, 10}, {110, 10}, {92, 86}, {28, 86}}, p::orange)}, kPart),
               {S::box(6, 4, 114, 24, 6, shade(p::orange, 0.9f)).outline(kPart, kEdge)}})},
        {"stem", 20, 140, {S::capsule(10, 6, 10, 134, 5, p::grassDeep).outline(2, kEdge)}},
        {"leaf", 50, 30, {S::ellipse(25, 15, 22, 11, p::grass).outline(2, kEdge)}},
        {"flowerPink", 80, 80, flowerHead(p::pink, p::lemon)},
        {"flowerYellow", 80, 80, flowerHead(p::lemon, p::orange)},
        {"flowerLilac", 80, 80, flowerHead(p::lilac, p::white)},
        {"butterflyBody", 20, 70,
         figure({S::capsule(10, 14, 10, 62, 6, p::ink), S::circle(10, 10, 8, p::ink)}, 1.5f, p::ink)},
        {"wingPink", 80, 90, wing(p::pink)},
        {"wingBlue", 80, 90, wing(p::sky)},
        {"wingYellow", 80, 90, wing(p::lemon)},

        // Parlour: curtains, a wall clock with its pendulum, a sunflower in a vase.
        {"cord", 300, 40, {S::polygon({{0, 4}, {150, 30}, {300, 4}, {300, 9}, {150, 35}, {0, 9}}, p::brown)}},
        {"pennantRed", 50, 64, {S::polygon({{4, 4}, {46, 4}, {25, 60}}, p::red).outline(kPart, kEdge)}},
        {"pennantSun", 50, 64, {S::polygon({{4, 4}, {46, 4}, {25, 60}}, p::sun).outline(kPart, kEdge)}},
        {"pennantSky", 50, 64, {S::polygon({{4, 4}, {46, 4}, {25, 60}}, p::sky).outline(kPart, kEdge)}},
        {"pennantMint", 50, 64, {S::polygon({{4, 4}, {46, 4}, {25, 60}}, p::mint).outline(kPart, kEdge)}},
        {"clockFace", 120, 120,
         join({figure({S::circle(60, 60, 54, p::wood)}, kPart),
               {S::circle(60, 60, 42, p::cream).outline(2, kEdge), S::capsule(60, 60, 60, 30, 3, p::ink),
                S::capsule(60, 60, 82, 60, 3, p::ink), S::circle(60, 60, 5, p::red)}})},
        {"pendulum", 40, 130,
         figure({S::capsule(20, 4, 20, 100, 3, p::sun), S::circle(20, 108, 17, p::sun)}, kPart)},
        {"vase", 80, 100,
         join({figure({S::ellipse(40, 60, 34, 38, p::skyDeep), S::box(24, 4, 56, 30, 6, p::skyDeep)}, kPart),
               {S::ellipse(30, 52, 8, 18, p::gloss)}})},
        {"sunflower", 110, 110,
         join({figure(
                   [] {
                       // The function around this loop is called on the spot, which lets a loop
                       // fill a list in the middle of the braces. Ten petals stand 32 from the
                       // centre (55, 55) and reach 46, so they stay between 9 and 101 in a box of
                       // 110. The gap they leave in the middle is covered by the brown disc of
                       // radius 24.
                       std::vector<Shape> petals;
                       for (int i = 0; i < 10; ++i) {
                           // Ten steps of 36 degrees make the full turn; the last petal is at 324,
                           // so none repeats the first. A different count needs a different step.
                           const float a = i * 36 * kPi / 180;
                           // Both radii are 14, so a petal looks the same at every angle. Longer
                           // petals would all lie the same way, since the angle only places them
                           // and does not turn them.
                           petals.push_back(
                               S::ellipse(55 + 32 * std::cos(a), 55 + 32 * std::sin(a), 14, 14, p::sun));
                       }
                       return petals;
                   }(),
                   kPart),
               {S::circle(55, 55, 24, p::brown).outline(kPart, kEdge),
                S::circle(48, 48, 5, shade(p::brown, 0.7f)), S::circle(62, 56, 5, shade(p::brown, 0.7f)),
                S::circle(52, 64, 4, shade(p::brown, 0.7f))}})},

        // Bathroom: soap bubbles, towels on hooks.
        {"bubble",
         80,
         80,
         {S::ring(40, 40, 34, 3, rgb(0x5fb4e6, 0.7f)), S::circle(40, 40, 33, rgb(0xd8f0ff, 0.35f)),
          S::ellipse(28, 26, 10, 6, rgb(0xffffff, 0.8f))}},
        {"towelPink", 160, 230, towel(p::pink)},
        {"towelMint", 160, 230, towel(p::mint)},

        // Yard: flowers and a mushroom.
        {"mushroomCap", 140, 80,
         join({figure({S::ellipse(70, 56, 64, 50, p::red)}, kPart),
               {S::box(0, 60, 140, 80, 0, p::none).erase(), S::circle(44, 34, 9, p::white),
                S::circle(80, 22, 8, p::white), S::circle(100, 44, 7, p::white)}})},
        {"mushroomStem", 60, 70, figure({S::box(10, 4, 50, 66, 16, p::cream)}, kPart)},

        // Water poured into the bowl.
        {"jug", 110, 120,
         join({figure(
                   {S::box(20, 20, 90, 112, 18, p::white),
                    S::polygon({{86, 24}, {108, 10}, {96, 38}}, p::white), S::ring(18, 62, 20, 6, p::white)},
                   kPart),
               {S::box(26, 56, 84, 106, 14, p::sky)}})},
        {"stream",
         26,
         160,
         {S::capsule(13, 6, 13, 154, 8, kWater), S::capsule(10, 10, 10, 150, 2, rgb(0xffffff, 0.6f))}},
        {"pool",
         120,
         26,
         {S::ellipse(60, 13, 56, 10, kWater).outline(2, p::skyDeep), S::ellipse(46, 10, 16, 3, p::gloss)}},

        // The close-up on the glass: the child's hand, slobber.
        {"hand", 260, 320,
         join({figure(
                   {S::box(40, 130, 220, 316, 70, p::peach), S::capsule(62, 40, 62, 170, 22, p::peach),
                    S::capsule(106, 20, 106, 160, 23, p::peach), S::capsule(152, 26, 152, 160, 22, p::peach),
                    S::capsule(194, 60, 194, 170, 20, p::peach), S::capsule(30, 190, 8, 120, 22, p::peach)},
                   kPart),
               {S::ellipse(130, 240, 60, 40, rgb(0xffffff, 0.2f))}})},
        // A wet smear the tongue left on the glass: a glossy patch with a drop or two running down, no
        // sticks (it shows in front of the face).
        {"slobber",
         140,
         200,
         {S::ellipse(70, 46, 58, 34, rgb(0xe8f6ff, 0.45f)).outline(2, rgb(0x9fcbe8, 0.45f)),
          S::ellipse(52, 34, 18, 8, rgb(0xffffff, 0.7f)), S::capsule(40, 70, 42, 110, 6, rgb(0xe8f6ff, 0.5f)),
          S::circle(42, 116, 10, rgb(0xe8f6ff, 0.55f)).outline(2, rgb(0x9fcbe8, 0.5f)),
          S::capsule(96, 74, 97, 96, 5, rgb(0xe8f6ff, 0.5f)),
          S::circle(97, 101, 8, rgb(0xe8f6ff, 0.55f)).outline(2, rgb(0x9fcbe8, 0.5f)),
          S::circle(38, 113, 3, rgb(0xffffff, 0.8f)), S::circle(94, 98, 2.5f, rgb(0xffffff, 0.8f))}},

        // The launch logo's fox badge, and the particles' pictures.
        {"foxBadge", 260, 260,
         join({{S::circle(130, 130, 124, p::white).outline(5, p::orange)},
               figure({S::polygon({{62, 40}, {110, 92}, {70, 120}}, p::orange),
                       S::polygon({{198, 40}, {150, 92}, {190, 120}}, p::orange),
                       S::ellipse(130, 140, 72, 60, p::orange),
                       S::polygon({{78, 150}, {130, 220}, {182, 150}}, p::orange)},
                      4),
               {S::polygon({{96, 160}, {130, 214}, {164, 160}}, p::cream), S::circle(104, 128, 9, p::ink),
                S::circle(156, 128, 9, p::ink), S::circle(130, 200, 10, p::ink),
                S::circle(107, 125, 3, p::white), S::circle(159, 125, 3, p::white)}})},
        {"waterDrop",
         24,
         32,
         {S::polygon({{12, 2}, {20, 18}, {4, 18}}, kWater), S::circle(12, 20, 9, kWater),
          S::ellipse(9, 19, 2.5f, 4, rgb(0xffffff, 0.8f))}},
        {"warmPuff",
         48,
         48,
         {S::circle(24, 24, 22, rgb(0xfff0d0, 0.35f)), S::circle(24, 24, 14, rgb(0xffe0b0, 0.5f)),
          S::circle(20, 20, 6, rgb(0xffffff, 0.6f))}},
    };
}

}  // namespace

// The list lives until the program ends and is const, so a caller may keep the reference, or
// pointers to drawings in it, without copying.
const std::vector<Drawing>& partDrawings() {
    // Runs build on the first call only; later calls return the same list. The language makes
    // other threads wait while it is being set up.
    static const std::vector<Drawing> all = build();
    return all;
}

}  // namespace assetgen
