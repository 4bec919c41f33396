// Lays PNG shots out on one sheet, in the order given, each scaled to the same width and named
// beneath, under a title line:
//   contact-sheet --out SHEET.png [--title TEXT] [--font FILE] SHOT.png...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 5, kThumbWidth = 360, kGap = 12, kLabel = 22, kTitle = 40;

// Draws `text` in white with its top-left corner at (x, y).
void write(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y) {
    SDL_Surface* words = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!words) return;
    SDL_Rect at{x, y, words->w, words->h};
    SDL_BlitSurface(words, nullptr, sheet, &at);
    SDL_FreeSurface(words);
}

int run(const std::string& out, const std::string& title, const std::string& fontFile,
        const std::vector<std::string>& shots) {
    std::vector<SDL_Surface*> pictures;
    for (const auto& shot : shots) {
        SDL_Surface* picture = IMG_Load(shot.c_str());
        if (!picture) {
            std::cerr << "contact-sheet: cannot read " << shot << ": " << IMG_GetError() << "\n";
            return 1;
        }
        pictures.push_back(picture);
    }
    const int thumbHeight = pictures.empty() ? 1 : kThumbWidth * pictures[0]->h / pictures[0]->w;
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    const int width = kGap + kColumns * (kThumbWidth + kGap);
    const int height = kTitle + rows * (thumbHeight + kLabel + kGap) + kGap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), 15);
    TTF_Font* big = TTF_OpenFont(fontFile.c_str(), 24);
    if (!sheet || !font || !big) {
        std::cerr << "contact-sheet: cannot make the sheet or open " << fontFile << "\n";
        return 1;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 48));
    write(sheet, big, title, kGap, 6);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int x = kGap + int(i % kColumns) * (kThumbWidth + kGap);
        const int y = kTitle + int(i / kColumns) * (thumbHeight + kLabel + kGap);
        SDL_Rect to{x, y, kThumbWidth, thumbHeight};
        SDL_BlitScaled(pictures[i], nullptr, sheet, &to);
        write(sheet, font, std::filesystem::path(shots[i]).stem().string(), x, y + thumbHeight + 2);
        SDL_FreeSurface(pictures[i]);
    }
    const int saved = IMG_SavePNG(sheet, out.c_str());
    TTF_CloseFont(font);
    TTF_CloseFont(big);
    SDL_FreeSurface(sheet);
    if (saved != 0) {
        std::cerr << "contact-sheet: cannot write " << out << ": " << IMG_GetError() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, title, font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::vector<std::string> shots;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--title" && i + 1 < argc)
            title = argv[++i];
        else if (arg == "--font" && i + 1 < argc)
            font = argv[++i];
        else
            shots.push_back(arg);
    }
    if (out.empty() || shots.empty()) {
        std::cerr << "usage: contact-sheet --out SHEET.png [--title TEXT] [--font FILE] SHOT.png...\n";
        return 2;
    }
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::cerr << "contact-sheet: cannot start SDL_ttf / SDL_image\n";
        return 1;
    }
    const int code = run(out, title, font, shots);
    IMG_Quit();
    TTF_Quit();
    return code;
}
