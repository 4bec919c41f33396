#include "engine/sdl/SdlRendererChoice.h"

#include <SDL.h>

#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// What the current GL context says draws it; "" when the renderer is not GL.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* software(SDL_Window* window, const std::string& why) {
#ifndef __EMSCRIPTEN__  // a browser shows a canvas's pixels its own way
    // Read once, when SDL first makes the window's pixels: so before the software renderer asks for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) Log::print("renderer: software, straight to the window (", why, ")");
    return renderer;
}

SDL_Renderer* choose(SDL_Window* window, RendererKind kind, bool vsync) {
    if (kind == RendererKind::Software) return software(window, "asked for");
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Without a GPU device GL can only be drawn on the CPU: not even loaded (its driver alone is tens of MB).
    if (kind == RendererKind::Automatic && !SdlRendererChoice::hasGpuDevice("/dev"))
        return software(window, "no GPU device");
#endif
    SDL_Renderer* accelerated =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!accelerated) return software(window, "no accelerated renderer");
    const std::string gl = glRendererName(accelerated);
    if (kind == RendererKind::Automatic && SdlRendererChoice::isCpuGl(gl)) {
        SDL_DestroyRenderer(accelerated);
        return software(window, "GL drawn on the CPU: " + gl);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(accelerated, &info);
    Log::print("renderer: ", info.name, gl.empty() ? "" : " on ", gl);
    return accelerated;
}

}  // namespace

bool SdlRendererChoice::isCpuGl(const std::string& glRenderer) {
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (glRenderer.find(cpu) != std::string::npos) return true;
    return false;
}

bool SdlRendererChoice::hasGpuDevice(const std::string& devices) {
    std::error_code ec;
    if (std::filesystem::exists(devices + "/nvidia0", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator(devices + "/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

SDL_Renderer* SdlRendererChoice::create(SDL_Window* window, RendererKind kind, bool vsync) {
    SDL_Renderer* renderer = choose(window, kind, vsync);
    if (!renderer) Log::print("SDL renderer: ", SDL_GetError());
    return renderer;
}

}  // namespace engine
