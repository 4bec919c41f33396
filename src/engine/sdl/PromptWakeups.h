#pragma once

namespace engine {

// Asks the kernel to let the calling thread run as soon as it wakes, in a way that needs no rights: on
// Linux a short scheduler slice, with which a waking thread takes the core from one running on a longer
// slice (kernels from 6.12; older ones keep the default slice). For the loop of a window, which wakes
// on each 1/60 s tick to show a frame while other programs may keep every core busy. Elsewhere nothing.
void askForPromptWakeups();

}  // namespace engine
