#pragma once

#include <string>

#include "AtlasPage.h"

namespace assetgen {

// The XML frame list of a sprite sheet (docs/sprite-sheet-format.md): each piece of the page is a
// frame under its name, on the picture `texture`.
std::string frameListPlist(const std::string& texture, const AtlasPage& page);

}  // namespace assetgen
