#pragma once

#include <array>
#include <string>
#include <vector>

#include "Colour.h"
#include "Lettering.h"

namespace assetgen {

// The base a picture is painted on before its drawing and words.
enum class Look {
    Clear,   // nothing: the drawing or the words stand alone on transparency
    Button,  // a rounded button face with a darker lip below and a shine on top
    Round,   // the same as a round button
    Panel,   // a flat rounded panel with a darker border
    Scene,   // the drawing fills the whole picture (backgrounds)
};

// Once in each language folder ("cn_/", "tw_/", "en_/" between directory and file), or once as named.
enum class Lang { Shared, Each };

// One picture the game names. Sizes are pixels, which are design points at scale 1.
struct AssetRow {
    std::string dir;   // ends in '/'
    std::string file;  // ends in ".png"
    Lang lang;
    int w, h;
    Look look;
    Rgba colour;          // of the look; unused for Clear and Scene
    std::string drawing;  // a drawing name, or empty
    // Words drawn on the picture: for Lang::Each simplified Chinese, traditional Chinese, English;
    // for Lang::Shared the first entry alone.
    std::array<std::string, 3> words;
    Ink ink;
};

// A sprite sheet: its frames side by side in one picture, named in an XML plist beside it.
struct SheetRow {
    std::string dir;   // ends in '/'
    std::string name;  // the sheet is name.png and name.plist; frame i (from 1) is name_i.png
    int frameW, frameH;
    std::vector<std::string> frames;  // the drawing of each frame, in order
};

// The language folders, in the order of AssetRow::words.
inline constexpr std::array<const char*, 3> kLanguageFolders = {"cn_/", "tw_/", "en_/"};

const std::vector<AssetRow>& assetTable();
// The rows of the parents' corner (ParentDrawings.cpp).
void addParentCorner(std::vector<AssetRow>& rows);
// The rows of the "turn me" picture (TurnMeDrawings.cpp).
void addTurnMe(std::vector<AssetRow>& rows);
// The rows of the rooms' small props (PropDrawings.cpp).
void addRoomProps(std::vector<AssetRow>& rows);
const std::vector<SheetRow>& sheetTable();

}  // namespace assetgen
