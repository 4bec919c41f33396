#pragma once

#include "platform/script/ScriptHooks.h"

namespace engine {
class HeadlessAudio;
class SdlBackend;
class SdlMainLoop;
}  // namespace engine

class BridgeRecorder;

// What a scripted run of pupcare reaches: the life cycle and native reports go where the backend and
// the native layer send them, shots come from the SDL backend, bridge calls from the recorder, sounds
// from the recording audio. Given a window's loop, frames take the real time they take.
class AppScriptHooks : public platform::ScriptHooks {
  public:
    AppScriptHooks(engine::SdlBackend& backend, engine::HeadlessAudio& audio, BridgeRecorder& bridge,
                   engine::SdlMainLoop* window = nullptr)
        : backend_(backend), audio_(audio), bridge_(bridge), window_(window) {}

    float frame() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void nativeMessage(const std::string& json) override;
    bool shot(const std::string& path) override;
    // The top of the screen stack; while it is empty, the scene's topmost child.
    std::string topLayerName() override;
    std::vector<std::string> takeBridgeCalls() override;
    std::vector<std::string> takeSounds() override;
    std::vector<engine::Vec2> gateStrokes() override;

  private:
    engine::SdlBackend& backend_;
    engine::HeadlessAudio& audio_;
    BridgeRecorder& bridge_;
    engine::SdlMainLoop* window_;
};
