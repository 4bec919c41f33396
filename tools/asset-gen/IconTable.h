#pragma once

#include <string>
#include <vector>

namespace assetgen {

// How an icon fills its square.
enum class Bleed {
    Tile,  // a rounded tile with clear corners, as desktop menus and browser tabs show icons
    Full,  // colour to every edge and the art inside the central 80 %, for launchers that cut their own
           // shape (a maskable web-app icon, the home-screen icon of a phone)
};

// One picture of the program's icon: the puppy's face on the icon's background, `size` pixels square.
struct IconRow {
    std::string path;  // relative to the output folder
    int size;
    Bleed bleed;
};

// The desktop theme's sizes under icons/hicolor/, the web app's under icons/web/.
const std::vector<IconRow>& iconTable();

}  // namespace assetgen
