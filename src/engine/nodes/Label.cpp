#include "engine/nodes/Label.h"

#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Where a texture that is not exactly the measured box sits in it, as a fraction of the free space.
constexpr float kHFraction[] = {0.f, 0.5f, 1.f};  // Left, Center, Right
constexpr float kVFraction[] = {1.f, 0.5f, 0.f};  // Top, Center, Bottom

uint8_t mix(uint8_t a, uint8_t b) {
    return uint8_t((a * b + 127) / 255);
}
}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto label = make<Label>();
    label->text_ = text;
    label->style_ = {font, fontSize, dimensions, hAlign, vAlign};
    label->relayout();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setSystemFontName(const std::string& font) {
    TextStyle s = style_;
    s.fontName = font;
    setStyle(s);
}

void Label::setSystemFontSize(float size) {
    TextStyle s = style_;
    s.fontSize = size;
    setStyle(s);
}

void Label::setDimensions(Size dimensions) {
    TextStyle s = style_;
    s.dimensions = dimensions;
    setStyle(s);
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    TextStyle s = style_;
    s.hAlign = align;
    setStyle(s);
}

void Label::setVerticalAlignment(TextVAlignment align) {
    TextStyle s = style_;
    s.vAlign = align;
    setStyle(s);
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    relayout();
}

void Label::relayout() {
    setContentSize(Director::getInstance().getBackend().measureText(text_, style_));
    textureStale_ = true;
}

void Label::draw(Renderer& renderer, const Affine& transform, float opacity) {
    if (textureStale_) {
        texture_ = Director::getInstance().getBackend().renderText(text_, style_);
        textureStale_ = false;
    }
    if (!texture_ || opacity <= 0) return;
    // The backend renders the text as large as it measured it; should rounding make the two differ,
    // the texture is aligned in the box rather than stretched.
    Size box = getContentSize(), size = texture_->getContentSize();
    Affine local{1,
                 0,
                 0,
                 1,
                 (box.width - size.width) * kHFraction[int(style_.hAlign)],
                 (box.height - size.height) * kVFraction[int(style_.vAlign)]};
    Color3B c = getColor();
    renderer.drawQuad({texture_,
                       {0, 0, size.width, size.height},
                       false,
                       transform * local,
                       size,
                       {mix(c.r, textColor_.r), mix(c.g, textColor_.g), mix(c.b, textColor_.b),
                        uint8_t(opacity * textColor_.a + 0.5f)}});
}

}  // namespace engine
