/*
 * Builds the whole list in memory as one string: the texture's name, then a dictionary entry with
 * place and size for each piece in the page's order; names go in as given, without XML escaping,
 * so they must hold no markup characters.
 */
#include "FrameList.h"

namespace assetgen {

std::string frameListPlist(const std::string& texture, const AtlasPage& page) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "    <key>texture</key>\n    <string>" +
        texture + "</string>\n    <key>frames</key>\n    <dict>\n";
    auto integer = [](const char* key, int v) {
        return std::string("            <key>") + key + "</key><integer>" + std::to_string(v) +
               "</integer>\n";
    };
    for (const auto& piece : page.pieces()) {
        xml += "        <key>" + piece.name + "</key>\n        <dict>\n";
        xml += integer("x", piece.x) + integer("y", piece.y) + integer("width", piece.w) +
               integer("height", piece.h);
        xml += "        </dict>\n";
    }
    return xml + "    </dict>\n</dict>\n</plist>\n";
}

}  // namespace assetgen
