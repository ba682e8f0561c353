#pragma once

#include "Vst24.h"

#include <string>
#include <vector>

// One effect instance opened through a module's entry point, with the dispatcher calls a host
// makes spelled out.
class Vst2Instance
{
public:
    using EntryPoint = vst24::EntryPoint;

    // How the test hosts answer a module: VST 2.4, 44.1 kHz, blocks of 512 samples and their
    // vendor's name; 0 to anything else (no time info, for one).
    static vst24::IntPtr KWO_VST24_CALL answerAsTestHost (vst24::Effect* effect, vst24::Int32 opcode, vst24::Int32 index,
                                                          vst24::IntPtr value, void* ptr, float opt);

    explicit Vst2Instance (EntryPoint entry, vst24::Callback host = answerAsTestHost);
    ~Vst2Instance();

    Vst2Instance (const Vst2Instance&) = delete;
    Vst2Instance& operator= (const Vst2Instance&) = delete;

    bool isOpen() const { return effect != nullptr; }
    vst24::Effect& get() const { return *effect; }

    vst24::IntPtr dispatch (vst24::Int32 opcode, vst24::Int32 index = 0, vst24::IntPtr value = 0, void* ptr = nullptr, float opt = 0.0f) const;
    std::string text (vst24::Int32 opcode, vst24::Int32 index = 0) const;

    bool setChannels (int numInputs, int numOutputs) const;
    void resume (double sampleRate, int blockSize) const;
    void suspend() const;
    // The host's soft bypass of the effect, as a host sends it while playing.
    void setBypassed (bool bypassed) const;

    std::vector<char> getChunk() const;
    void setChunk (std::vector<char> chunk) const;

private:
    vst24::Effect* effect = nullptr;
};
