#include "IconTable.h"

namespace assetgen {

const std::vector<IconRow>& iconTable() {
    static const std::vector<IconRow> rows = [] {
        std::vector<IconRow> out;
        // The sizes desktop menus, panels and software centres ask the hicolor theme for.
        for (int size : {16, 32, 48, 64, 128, 256, 512}) {
            const auto side = std::to_string(size);
            out.push_back({"icons/hicolor/" + side + "x" + side + "/apps/pupcare.png", size, Bleed::Tile});
        }
        // The web-app manifest's two sizes, its maskable icon, and the phone home screen's 180 px icon
        // (which the phone rounds itself, so it has no clear corners either).
        out.push_back({"icons/web/icon-192.png", 192, Bleed::Tile});
        out.push_back({"icons/web/icon-512.png", 512, Bleed::Tile});
        out.push_back({"icons/web/icon-maskable-512.png", 512, Bleed::Full});
        out.push_back({"icons/web/apple-touch-icon.png", 180, Bleed::Full});
        return out;
    }();
    return rows;
}

}  // namespace assetgen
