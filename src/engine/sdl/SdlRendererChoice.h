#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Which SDL renderer draws a window. The rule: where a GPU draws, the accelerated renderer; where
// none does (no GL at all, or GL that a CPU rasteriser such as Mesa's llvmpipe draws), SDL's software
// renderer, writing straight into the window's pixels with SDL_FRAMEBUFFER_ACCELERATION "0", so that
// the finished frame is not shown through a GL texture drawn by that same CPU (five times the present
// and three times the memory for the same pixels). On Linux a machine with no GPU device is known
// without loading GL at all; elsewhere the GL driver's own name tells which is which.
enum class RendererKind { Automatic, Software, Accelerated };

struct SdlRendererChoice {
    // A GL renderer's name (GL_RENDERER) that belongs to a rasteriser running on the CPU.
    static bool isCpuGl(const std::string& glRenderer);
    // A GPU's device node under `devices` ("/dev" on Linux): dri/card*, dri/renderD* or nvidia0.
    static bool hasGpuDevice(const std::string& devices);
    // The renderer `kind` asks for, Automatic by the rule above; an accelerated one that cannot be had
    // falls back to software. Logs what it took; null, with a log line, when SDL gives none.
    static SDL_Renderer* create(SDL_Window* window, RendererKind kind, bool vsync);
};

}  // namespace engine
