#pragma once

#include <string>

#include "engine/Backend.h"
#include "engine/nodes/Node.h"

namespace engine {

// Text in a system font. Its content size is what the backend measures: as large as the text, as
// wide as the dimensions' width with the lines wrapped at it, or the dimensions' box. The picture of
// the text is rendered by the backend at the first draw after the text or its layout changed, and
// drawn tinted by the text colour, the node's colour and its opacity. Anchored at its centre.
class Label : public Node {
  public:
    static Ptr<Label> createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                           Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                           TextVAlignment vAlign = TextVAlignment::Top);
    Label();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return style_.fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return style_.fontSize; }
    // 0 x 0: as large as the text; a width alone: lines wrap at it; both: a box.
    void setDimensions(Size dimensions);
    void setDimensions(float width, float height) { setDimensions(Size(width, height)); }
    Size getDimensions() const { return style_.dimensions; }
    void setHorizontalAlignment(TextHAlignment align);
    TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
    void setVerticalAlignment(TextVAlignment align);
    TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
    // Colouring needs no new rendering: the backend's glyphs are white and tinted when drawn.
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

    void draw(Renderer& renderer, const Affine& transform, float opacity) override;

  private:
    void setStyle(const TextStyle& style);
    // Measures anew and lets the next draw render the text again.
    void relayout();

    std::string text_;
    TextStyle style_;
    Color4B textColor_;
    Ptr<Texture> texture_;
    bool textureStale_ = true;
};

}  // namespace engine
