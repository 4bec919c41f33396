#include "Drawing.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

std::vector<Shape> figure(std::vector<Shape> parts, float width, Rgba edge) {
    std::vector<Shape> out;
    for (const auto& s : parts) out.push_back(s.grown(width, edge));
    out.insert(out.end(), parts.begin(), parts.end());
    return out;
}

std::vector<Shape> join(std::initializer_list<std::vector<Shape>> groups) {
    std::vector<Shape> out;
    for (const auto& g : groups) out.insert(out.end(), g.begin(), g.end());
    return out;
}

namespace {

namespace p = palette;
using S = Shape;

constexpr Rgba kSoftEdge = rgb(0x5a3a22, 0.35f);

// A slice of a circle from angle a0 to a1 (degrees, clockwise from the right, as y points down).
Shape wedge(float cx, float cy, float r, float a0, float a1, Rgba c) {
    std::vector<Point> pts{{cx, cy}};
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = (a0 + (a1 - a0) * i / kSteps) * 3.14159265f / 180.f;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return S::polygon(pts, c);
}

std::vector<Shape> cloud(float x, float y, float s, Rgba c = p::white) {
    return {S::ellipse(x, y + 10 * s, 80 * s, 28 * s, c), S::circle(x - 28 * s, y, 30 * s, c),
            S::circle(x + 18 * s, y - 8 * s, 38 * s, c)};
}

std::vector<Shape> puppyFace() {
    return join(
        {figure({S::ellipse(22, 42, 12, 24, p::brown), S::ellipse(78, 42, 12, 24, p::brown),
                 S::circle(50, 54, 32, p::tan)}),
         {S::ellipse(50, 68, 17, 12, p::cream), S::circle(39, 48, 5, kEdge), S::circle(61, 48, 5, kEdge),
          S::circle(40, 46, 1.6f, p::white), S::circle(62, 46, 1.6f, p::white),
          S::ellipse(50, 61, 7, 5, kEdge), S::ellipse(50, 76, 5, 6, p::rose),
          S::ellipse(30, 62, 5, 3, p::pink), S::ellipse(70, 62, 5, 3, p::pink)}});
}

std::vector<Shape> house(Rgba wall, Rgba roof) {
    return join({figure({S::box(22, 46, 78, 90, 4, wall), S::polygon({{10, 52}, {50, 14}, {90, 52}}, roof)}),
                 {S::box(43, 64, 57, 90, 5, p::brown), S::box(27, 56, 39, 68, 3, p::sky),
                  S::box(61, 56, 73, 68, 3, p::sky)}});
}

// The room list's button: a door in its frame, shut or standing open on a warm room.
std::vector<Shape> door(bool open) {
    std::vector<Shape> frame = figure({S::box(22, 8, 78, 94, 6, p::wood)});
    if (!open)
        return join({frame,
                     {S::box(30, 16, 70, 94, 4, p::rose).outline(2, kEdge), S::circle(50, 34, 9, p::sky),
                      S::circle(62, 60, 5, p::sun).outline(2, kEdge)}});
    return join({frame,
                 {S::box(30, 16, 70, 94, 4, p::lemon), S::ellipse(50, 90, 16, 4, p::orange),
                  S::polygon({{30, 16}, {46, 24}, {46, 98}, {30, 94}}, p::rose).outline(2, kEdge),
                  S::circle(42, 60, 3.5f, p::sun)}});
}

// The hint's pointing hand: the index finger up, in a white halo that shows on any background.
std::vector<Shape> pointingHand() {
    const std::vector<Shape> hand = {S::capsule(40, 12, 40, 50, 9, p::peach),
                                     S::box(26, 42, 78, 86, 16, p::peach), S::circle(53, 44, 8, p::peach),
                                     S::circle(66, 46, 8, p::peach), S::box(28, 84, 76, 96, 4, p::skyDeep)};
    return join({figure(hand, 8, p::white), figure(hand), {S::ellipse(34, 22, 3, 6, p::gloss)}});
}

std::vector<Shape> bone(Rgba c) {
    return figure({S::circle(14, 14, 12, c), S::circle(14, 36, 12, c), S::circle(86, 14, 12, c),
                   S::circle(86, 36, 12, c), S::box(14, 15, 86, 35, 4, c)});
}

std::vector<Shape> barPiece(float x0, float x1, float radius) {
    return {S::box(x0, 0, x1, 34, radius, p::grass).fadeTo(p::grassDeep),
            S::capsule(x0 + 8, 9, x1 - 8, 9, 4, p::gloss)};
}

std::vector<Shape> dots(float w, float h, float step, Rgba c) {
    return {S::circle(step / 2, step / 2, step / 7, c)
                .tile(static_cast<int>(w / step) + 1, static_cast<int>(h / step) + 1, step, step),
            S::circle(step, step, step / 10, c)
                .tile(static_cast<int>(w / step) + 1, static_cast<int>(h / step) + 1, step, step)};
}

// The biscuit being eaten from its right end: frame 1 whole, frame 6 crumbs.
std::vector<Shape> biscuitFrame(int frame) {
    static const std::vector<Shape> bites = {S::circle(96, 8, 16, p::none), S::circle(96, 42, 16, p::none),
                                             S::circle(80, 25, 18, p::none), S::circle(58, 12, 16, p::none),
                                             S::circle(56, 40, 16, p::none)};
    if (frame >= 6) {
        return {S::circle(30, 38, 4, p::tan).outline(1.5f, kEdge),
                S::circle(46, 42, 3, p::tan).outline(1.5f, kEdge),
                S::circle(62, 39, 3.5f, p::tan).outline(1.5f, kEdge)};
    }
    auto shapes = join(
        {bone(p::tan),
         {S::circle(40, 25, 3, p::brown), S::circle(50, 20, 3, p::brown), S::circle(60, 27, 3, p::brown)}});
    for (int i = 0; i < frame - 1; ++i) shapes.push_back(bites[i].erase());
    return shapes;
}

std::vector<Drawing> build() {
    std::vector<Drawing> all = {
        // Care-game icons, one per game key.
        {"food", 100, 100,
         join({figure({S::box(22, 22, 78, 92, 10, p::orange),
                       S::box(18, 12, 82, 28, 5, shade(p::orange, 0.85f))}),
               {S::circle(50, 58, 19, p::cream), S::circle(43, 54, 6, p::brown),
                S::circle(57, 54, 6, p::brown), S::circle(50, 65, 6, p::brown)}})},
        {"milk", 100, 100,
         join({figure({S::box(30, 30, 70, 94, 14, p::white), S::box(38, 18, 62, 34, 4, p::white),
                       S::box(36, 6, 64, 20, 5, p::blue)}),
               {S::box(34, 52, 66, 76, 6, p::sky), S::circle(50, 64, 6, p::white)}})},
        {"biscuit", 100, 50,
         join({bone(p::tan),
               {S::circle(40, 25, 3, p::brown), S::circle(50, 20, 3, p::brown),
                S::circle(60, 27, 3, p::brown)}})},
        {"water", 100, 100,
         join({figure({S::polygon({{50, 6}, {78, 58}, {22, 58}}, p::skyDeep),
                       S::circle(50, 64, 28, p::skyDeep)}),
               {S::ellipse(39, 62, 6, 11, rgb(0xffffff, 0.6f))}})},
        {"paper", 100, 100,
         join({figure({S::polygon({{34, 44}, {38, 10}, {62, 16}, {66, 44}}, p::white),
                       S::box(14, 40, 86, 90, 8, p::pink)}),
               {S::ellipse(50, 42, 18, 5, shade(p::pink, 0.75f)),
                S::polygon({{36, 42}, {40, 14}, {60, 19}, {64, 42}}, p::white),
                S::capsule(22, 74, 78, 74, 3, p::white)}})},
        {"soap", 100, 100,
         join({figure({S::box(12, 36, 88, 82, 20, p::pink)}),
               {S::capsule(26, 48, 56, 48, 4, p::gloss),
                S::circle(30, 24, 9, rgb(0xffffff, 0.85f)).outline(2, p::skyDeep),
                S::circle(52, 16, 6, rgb(0xffffff, 0.85f)).outline(2, p::skyDeep),
                S::circle(72, 24, 8, rgb(0xffffff, 0.85f)).outline(2, p::skyDeep)}})},
        {"brush", 100, 100,
         join({figure({S::capsule(58, 40, 90, 40, 9, p::orange), S::box(8, 28, 64, 54, 10, p::sky),
                       S::box(12, 54, 60, 78, 4, p::white)}),
               {S::box(17, 56, 21, 78, 1, p::grey).tile(5, 1, 9, 0)}})},
        {"shower", 100, 100,
         join({figure({S::capsule(50, 52, 88, 90, 8, p::grey), S::circle(38, 38, 28, p::grey)}),
               {S::circle(38, 38, 20, p::sky), S::circle(29, 29, 3, p::skyDeep).tile(3, 3, 9, 9)}})},
        {"blower", 100, 100,
         join({figure({S::capsule(62, 58, 72, 90, 10, p::rose), S::box(6, 26, 52, 50, 6, p::rose),
                       S::circle(62, 38, 27, p::rose)}),
               {S::circle(62, 38, 13, shade(p::rose, 0.8f)), S::ring(62, 38, 13, 2.5f, p::white),
                S::capsule(16, 32, 40, 32, 3, p::gloss)}})},
        {"ball", 100, 100,
         join({figure({S::circle(50, 50, 40, p::red)}),
               {wedge(50, 50, 40, -150, -90, p::white), wedge(50, 50, 40, -30, 30, p::lemon),
                wedge(50, 50, 40, 90, 150, p::white), S::circle(50, 50, 7, p::white).outline(2, kEdge),
                S::ellipse(36, 28, 10, 6, p::gloss)}})},
        {"frisbee", 100, 100,
         join({figure({S::ellipse(50, 54, 45, 24, p::blue)}),
               {S::ellipse(50, 50, 32, 14, p::skyDeep), S::ellipse(50, 48, 16, 6, p::sky),
                S::ellipse(30, 44, 8, 4, p::gloss)}})},
        {"palm", 100, 100,
         join({figure({S::capsule(34, 46, 30, 16, 7, p::peach), S::capsule(46, 42, 45, 9, 7, p::peach),
                       S::capsule(58, 42, 61, 11, 7, p::peach), S::capsule(70, 48, 77, 22, 6, p::peach),
                       S::capsule(30, 66, 12, 48, 7, p::peach), S::box(27, 42, 77, 92, 20, p::peach)}),
               {S::circle(45, 64, 7, p::rose), S::circle(58, 64, 7, p::rose),
                S::polygon({{38.5f, 66}, {64.5f, 66}, {51.5f, 80}}, p::rose)}})},
        {"tease", 100, 100,
         join({figure({S::capsule(16, 92, 60, 34, 3, p::brown)}),
               figure({S::circle(64, 30, 11, p::lilac), S::circle(74, 20, 12, p::pink),
                       S::circle(85, 10, 9, p::lilac)}),
               {S::circle(58, 38, 7, p::sun).outline(2, kEdge)}})},

        // Navigation buttons.
        {"home", 100, 100, house(p::cream, p::red)},
        {"back", 100, 100,
         figure({S::polygon({{10, 50}, {44, 18}, {44, 82}}, p::white), S::box(38, 38, 88, 62, 8, p::white)})},
        {"puppy", 100, 100, puppyFace()},
        {"bathtub", 100, 100,
         join({figure({S::box(10, 44, 90, 78, 18, p::white), S::box(6, 40, 94, 52, 5, p::white),
                       S::capsule(24, 78, 20, 90, 4, p::grey), S::capsule(76, 78, 80, 90, 4, p::grey),
                       S::capsule(86, 42, 86, 22, 3, p::grey)}),
               {S::circle(30, 32, 10, p::white).outline(2, p::skyDeep),
                S::circle(47, 26, 12, p::white).outline(2, p::skyDeep),
                S::circle(63, 33, 9, p::white).outline(2, p::skyDeep)}})},
        {"tree", 100, 100,
         join({{S::circle(78, 22, 14, p::sun)},
               figure({S::box(44, 56, 56, 92, 3, p::brown), S::circle(50, 42, 26, p::grassDeep),
                       S::circle(32, 54, 16, p::grassDeep), S::circle(68, 54, 16, p::grassDeep)})})},
        {"sofa", 100, 100,
         figure({S::box(16, 28, 84, 62, 12, p::rose), S::box(12, 54, 88, 78, 8, shade(p::rose, 1.15f)),
                 S::box(4, 44, 24, 82, 8, p::rose), S::box(76, 44, 96, 82, 8, p::rose),
                 S::capsule(14, 82, 14, 90, 3, p::brown), S::capsule(86, 82, 86, 90, 3, p::brown)})},
        {"door", 100, 100, door(false)},
        {"doorOpen", 100, 100, door(true)},
        {"pointingHand", 100, 100, pointingHand()},
        {"heart", 100, 100,
         figure({S::circle(32, 36, 22, p::rose), S::circle(68, 36, 22, p::rose),
                 S::polygon({{12, 44}, {88, 44}, {50, 88}}, p::rose)})},

        // Other glyphs.
        {"play", 100, 100, figure({S::polygon({{28, 10}, {28, 90}, {90, 50}}, p::white)})},
        {"cross", 100, 100,
         figure({S::capsule(28, 28, 72, 72, 9, p::white), S::capsule(72, 28, 28, 72, 9, p::white)})},
        {"arrow",
         100,
         84,
         {S::polygon({{6, 42}, {44, 6}, {44, 78}}, p::white), S::box(36, 30, 94, 54, 10, p::white)}},
        {"disc", 100, 100, {S::circle(50, 50, 48, p::white)}},
        {"finger", 100, 100,
         join({figure({S::capsule(40, 12, 40, 50, 9, p::peach), S::box(26, 42, 78, 86, 16, p::peach),
                       S::circle(53, 44, 8, p::peach), S::circle(66, 46, 8, p::peach)}),
               figure({S::box(28, 84, 76, 96, 4, p::blue)})})},
        {"bone", 100, 50, bone(p::cream)},
        {"fox", 100, 100,
         join({figure({S::polygon({{12, 36}, {22, 4}, {42, 30}}, p::orange),
                       S::polygon({{58, 30}, {78, 4}, {88, 36}}, p::orange),
                       S::polygon({{8, 30}, {92, 30}, {50, 92}}, p::orange)}),
               {S::polygon({{26, 54}, {74, 54}, {50, 90}}, p::white), S::circle(35, 44, 5, kEdge),
                S::circle(65, 44, 5, kEdge), S::circle(50, 86, 6, kEdge)}})},
        {"gift", 100, 100,
         join({figure({S::box(14, 42, 86, 92, 6, p::rose), S::box(8, 30, 92, 46, 6, p::pink),
                       S::circle(40, 22, 11, p::sun), S::circle(60, 22, 11, p::sun)}),
               {S::box(44, 30, 56, 92, 0, p::sun)}})},

        // Room furniture and props.
        {"shadow", 240, 50, {S::ellipse(120, 25, 116, 22, p::shadow)}},
        {"bowlBack",
         150,
         100,
         {S::ellipse(75, 38, 70, 24, p::blue).outline(kLine, kEdge),
          S::ellipse(75, 41, 60, 17, shade(p::blue, 0.6f))}},
        {"bowlFront",
         150,
         100,
         {S::polygon({{5, 38},
                      {14.4f, 50},
                      {40, 58.8f},
                      {75, 62},
                      {110, 58.8f},
                      {135.6f, 50},
                      {145, 38},
                      {138, 80},
                      {120, 96},
                      {30, 96},
                      {12, 80}},
                     p::blue)
              .outline(kLine, kEdge),
          S::circle(75, 80, 8, p::white), S::circle(66, 70, 3, p::white).tile(3, 1, 9, 0)}},
        {"kibble",
         24,
         20,
         {S::ellipse(12, 10, 10, 7.5f, p::brown).outline(1.5f, kEdge), S::circle(9, 8, 2, p::gloss)}},
        {"bubbleRed",
         220,
         160,
         {S::ellipse(116, 84, 96, 64, p::white).outline(6, p::red),
          S::circle(34, 140, 12, p::white).outline(5, p::red),
          S::circle(15, 152, 6, p::white).outline(4, p::red)}},
        {"bubbleBlue",
         150,
         180,
         {S::circle(78, 82, 62, p::white).outline(6, p::blue),
          S::circle(36, 154, 12, p::white).outline(5, p::blue),
          S::circle(18, 170, 6, p::white).outline(4, p::blue)}},
        {"board", 380, 280,
         join({{S::capsule(120, 0, 134, 90, 5, p::brown), S::capsule(260, 0, 246, 90, 5, p::brown)},
               {S::box(22, 72, 358, 272, 28, p::wood).outline(6, p::brown),
                S::box(46, 96, 334, 248, 18, p::cream), S::circle(190, 190, 36, p::tan),
                S::circle(146, 136, 14, p::tan), S::circle(174, 120, 14, p::tan),
                S::circle(206, 120, 14, p::tan), S::circle(234, 136, 14, p::tan)}})},
        {"boardLights",
         380,
         280,
         {S::circle(40, 84, 14, rgb(0xfff3a0, 0.45f)).tile(9, 2, 37.5f, 176),
          S::circle(40, 84, 7, rgb(0xfffbe0)).tile(9, 2, 37.5f, 176),
          S::circle(30, 121, 14, rgb(0xfff3a0, 0.45f)).tile(2, 3, 320, 35),
          S::circle(30, 121, 7, rgb(0xfffbe0)).tile(2, 3, 320, 35)}},

        // The room transition's little scene.
        {"pine", 120, 200,
         figure({S::box(50, 120, 70, 198, 4, p::brown), S::circle(60, 64, 48, p::grassDeep),
                 S::circle(30, 104, 28, p::grassDeep), S::circle(90, 104, 28, p::grassDeep)})},
        {"bush", 140, 70,
         figure({S::circle(26, 48, 22, p::grass), S::circle(62, 38, 30, p::grass),
                 S::circle(100, 46, 26, p::grass), S::circle(124, 54, 14, p::grass)},
                2.5f)},
        {"cloud", 160, 80, figure(cloud(80, 40, 0.9f), 2.5f, rgb(0x5fb4e6, 0.5f))},
        {"progressPanel", 640, 96, {S::box(4, 4, 636, 92, 44, p::cream).outline(4, p::wood)}},
        {"progressShine", 600, 22, {S::capsule(11, 11, 589, 11, 8, rgb(0xffffff, 0.5f))}},
        {"progressTrack", 560, 44, {S::box(2, 2, 558, 42, 20, shade(p::brown, 0.8f)).outline(2, kEdge)}},
        {"progressLeft", 22, 34, barPiece(0, 44, 17)},
        {"progressMid", 16, 34, barPiece(-20, 36, 0)},
        {"progressRight", 22, 34, barPiece(-22, 22, 17)},
        {"banner",
         1024,
         100,
         {S::box(0, 0, 1024, 80, 0, p::skyDeep), S::circle(32, 80, 32, p::skyDeep).tile(16, 1, 64, 0),
          S::circle(60, 30, 6, rgb(0xffffff, 0.6f)).tile(8, 1, 128, 0)}},

        // Full-screen scenes, 1024 x 768.
        // What matters lies between y 148 and 620, all a 19.5:9 window shows of the middle: the sun
        // right of the title, the house right of the puppy, clear of its chin.
        {"homeScene", 1024, 768,
         join({{S::box(0, 0, 1024, 768, 0, p::sky).fadeTo(p::cream),
                S::circle(885, 225, 68, rgb(0xffc93f, 0.3f)), S::circle(885, 225, 52, p::sun)},
               cloud(200, 140, 1.1f),
               cloud(560, 90, 0.8f),
               {S::ellipse(220, 720, 460, 230, p::grass), S::ellipse(840, 740, 480, 250, p::grassDeep),
                S::polygon({{835, 560}, {885, 560}, {960, 768}, {740, 768}}, p::tan)},
               figure({S::box(730, 420, 990, 560, 10, p::cream),
                       S::polygon({{705, 430}, {860, 330}, {1015, 430}}, p::red)},
                      6),
               {S::box(830, 470, 890, 560, 14, p::brown), S::box(752, 450, 802, 495, 8, p::sky),
                S::box(918, 450, 968, 495, 8, p::sky), S::circle(80, 620, 11, p::pink).tile(5, 1, 95, 0),
                S::circle(80, 620, 4, p::lemon).tile(5, 1, 95, 0)}})},
        {"chooseScene", 1024, 768,
         join({{S::box(0, 0, 1024, 520, 0, p::lemon).fadeTo(p::peach),
                S::box(0, 0, 40, 520, 0, rgb(0xffffff, 0.25f)).tile(13, 1, 80, 0),
                S::box(0, 500, 1024, 768, 0, p::wood).fadeTo(p::brown),
                S::box(0, 566, 1024, 570, 0, shade(p::wood, 0.8f)).tile(1, 4, 0, 60),
                S::box(0, 490, 1024, 512, 0, p::cream).outline(3, kSoftEdge),
                S::ellipse(500, 650, 320, 70, p::mint).outline(6, rgb(0xffffff, 0.6f)),
                S::box(770, 120, 960, 330, 16, p::sky).outline(10, p::white),
                S::capsule(865, 120, 865, 330, 5, p::white), S::capsule(770, 225, 960, 225, 5, p::white)},
               // The pot of flowers at the left is the choose screen's own swaying skeleton.
               cloud(850, 190, 0.5f)})},
        {"parlourScene", 1024, 768,
         join({{S::box(0, 0, 1024, 540, 0, p::peach).fadeTo(p::cream),
                S::circle(40, 40, 8, rgb(0xffffff, 0.4f)).tile(13, 6, 80, 85),
                S::box(0, 520, 1024, 768, 0, p::wood).fadeTo(shade(p::wood, 0.85f)),
                S::box(0, 600, 1024, 604, 0, shade(p::wood, 0.8f)).tile(1, 3, 0, 60),
                S::box(0, 510, 1024, 534, 0, p::white),
                S::box(80, 90, 330, 330, 18, p::sky).outline(12, p::white),
                S::capsule(205, 90, 205, 330, 5, p::white), S::capsule(80, 210, 330, 210, 5, p::white)},
               cloud(190, 170, 0.5f),
               {S::box(430, 110, 590, 230, 8, p::lemon).outline(10, p::brown),
                S::circle(510, 182, 22, p::tan), S::circle(486, 150, 9, p::tan).tile(4, 1, 16, 0)},
               figure({S::box(720, 330, 1000, 470, 30, p::rose),
                       S::box(700, 430, 1020, 540, 24, shade(p::rose, 1.15f)),
                       S::box(690, 400, 750, 550, 20, p::rose), S::box(970, 400, 1024, 550, 20, p::rose)},
                      4),
               {S::ellipse(500, 600, 300, 70, p::lilac).outline(6, rgb(0xffffff, 0.6f))}})},
        {"bathScene", 1024, 768,
         join(
             {{S::box(0, 0, 1024, 540, 0, rgb(0xd8f0fa)),
               S::box(0, 0, 3, 540, 0, p::white).tile(17, 1, 64, 0),
               S::box(0, 0, 1024, 3, 0, p::white).tile(1, 9, 0, 64),
               S::box(0, 520, 1024, 768, 0, rgb(0xbfe3f2)).fadeTo(p::sky),
               S::box(0, 520, 1024, 534, 0, p::white)},
              // The mirror, clear of the lists: a soft reflection of the room (its wall, floor and
              // rug) and two shines across the glass.
              {S::ellipse(230, 330, 72, 86, rgb(0xeefaff)).outline(12, p::lemon),
               S::ellipse(230, 380, 62, 30, rgb(0xcfe9f6, 0.8f)),
               S::ellipse(230, 394, 38, 10, rgb(0xf7c6d9, 0.7f)),
               S::capsule(194, 318, 226, 276, 7, rgb(0xffffff, 0.85f)),
               S::capsule(208, 340, 250, 288, 4, rgb(0xffffff, 0.7f))},
              // The towel rail under the big towel: a bar on two wall brackets.
              {S::capsule(420, 150, 604, 150, 6, p::grey),
               S::box(412, 138, 426, 162, 5, shade(p::grey, 0.85f)),
               S::box(598, 138, 612, 162, 5, shade(p::grey, 0.85f)),
               S::ellipse(500, 620, 270, 60, p::pink).outline(6, rgb(0xffffff, 0.6f))},
              // The tub, clear of the care-game list, holding water and foam.
              figure({S::capsule(860, 380, 860, 300, 10, p::grey), S::capsule(860, 300, 830, 300, 8, p::grey),
                      S::box(620, 380, 880, 570, 60, p::white), S::box(600, 370, 900, 410, 20, p::white)},
                     5, p::grey),
              {S::box(616, 352, 884, 376, 12, rgb(0x8fd3f0)), S::box(616, 352, 884, 360, 6, rgb(0xbfe8f8)),
               S::circle(640, 352, 16, rgb(0xffffff, 0.95f)).outline(2, p::sky),
               S::circle(672, 346, 20, rgb(0xffffff, 0.95f)).outline(2, p::sky),
               S::circle(708, 354, 14, rgb(0xffffff, 0.95f)).outline(2, p::sky),
               S::circle(846, 350, 18, rgb(0xffffff, 0.95f)).outline(2, p::sky),
               S::circle(868, 356, 12, rgb(0xffffff, 0.95f)).outline(2, p::sky),
               S::circle(700, 330, 24, rgb(0xffffff, 0.9f)).outline(3, p::sky),
               S::circle(756, 318, 30, rgb(0xffffff, 0.9f)).outline(3, p::sky),
               S::circle(816, 334, 22, rgb(0xffffff, 0.9f)).outline(3, p::sky)}})},
        {"yardScene", 1024, 768,
         join({{S::box(0, 0, 1024, 470, 0, p::sky).fadeTo(rgb(0xdff4fd)), S::circle(120, 110, 60, p::sun)},
               cloud(420, 110, 1.0f),
               cloud(820, 160, 0.7f),
               {S::box(0, 330, 40, 480, 8, p::cream).outline(3, kSoftEdge).tile(15, 1, 72, 0),
                S::box(0, 362, 1024, 378, 4, p::cream), S::box(0, 430, 1024, 446, 4, p::cream),
                S::box(0, 460, 1024, 768, 0, p::grass).fadeTo(p::grassDeep),
                S::ellipse(500, 620, 310, 72, rgb(0xc9e89a))},
               figure({S::box(40, 370, 230, 540, 6, p::red),
                       S::polygon({{18, 390}, {135, 285}, {252, 390}}, p::brown)},
                      5),
               {S::box(100, 440, 170, 540, 35, rgb(0x5a3a22, 0.85f)),
                S::circle(320, 700, 10, p::pink).tile(5, 1, 160, 0),
                S::circle(320, 700, 4, p::lemon).tile(5, 1, 160, 0),
                S::circle(400, 730, 9, p::white).tile(4, 1, 170, 0)}})},
        {"parentsScene", 1024, 768,
         join({{S::box(0, 0, 1024, 768, 0, p::cream).fadeTo(rgb(0xe2f5ec))},
               dots(1024, 768, 128, rgb(0xffffff, 0.7f))})},
        {"promoteScene", 1024, 768,
         join({{S::box(0, 0, 1024, 768, 0, p::lilac).fadeTo(p::pink)},
               dots(1024, 768, 96, rgb(0xffffff, 0.35f))})},
    };
    static const char* const kBiscuitFrames[] = {"biscuit1", "biscuit2", "biscuit3",
                                                 "biscuit4", "biscuit5", "biscuit6"};
    for (int i = 0; i < 6; ++i) all.push_back({kBiscuitFrames[i], 100, 50, biscuitFrame(i + 1)});
    return all;
}

const std::vector<Drawing>& drawings() {
    static const std::vector<Drawing> all = build();
    return all;
}

}  // namespace

const Drawing* findDrawing(std::string_view name) {
    for (const auto* all :
         {&drawings(), &partDrawings(), &parentDrawings(), &turnMeDrawings(), &propDrawings()}) {
        auto it = std::find_if(all->begin(), all->end(), [&](const Drawing& d) { return d.name == name; });
        if (it != all->end()) return &*it;
    }
    return nullptr;
}

}  // namespace assetgen
