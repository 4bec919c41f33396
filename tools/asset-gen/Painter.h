#pragma once

#include <string>

#include "AssetTable.h"
#include "Canvas.h"
#include "Drawing.h"
#include "Lettering.h"

namespace assetgen {

// Paints one picture of a row: its look, then its drawing, then its words beside or over it.
class Painter {
  public:
    explicit Painter(const Lettering& lettering) : lettering_(lettering) {}

    // Where the words of a row go; the checker uses it to see that they fit.
    static Area wordsArea(const AssetRow& row);
    // False when the words cannot be set.
    bool paint(const AssetRow& row, const std::string& words, Canvas& canvas) const;
    // Fits a drawing into an area of the canvas, centred.
    static void paintDrawing(const Drawing& drawing, Area area, Canvas& canvas);

  private:
    static Area contentArea(const AssetRow& row);
    static void paintLook(const AssetRow& row, Canvas& canvas);

    const Lettering& lettering_;
};

}  // namespace assetgen
