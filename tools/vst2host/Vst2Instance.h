#pragma once

#include "pluginterfaces/vst2.x/aeffectx.h"

#include <string>
#include <vector>

// One effect instance opened through a module's entry point, with the dispatcher calls a host
// makes spelled out.
class Vst2Instance
{
public:
    using EntryPoint = AEffect* (*) (audioMasterCallback);

    explicit Vst2Instance (EntryPoint entry);
    ~Vst2Instance();

    Vst2Instance (const Vst2Instance&) = delete;
    Vst2Instance& operator= (const Vst2Instance&) = delete;

    bool isOpen() const { return effect != nullptr; }
    AEffect& get() const { return *effect; }

    VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f) const;
    std::string text (int opcode, int index = 0) const;

    bool setChannels (int numInputs, int numOutputs) const;
    void resume (double sampleRate, int blockSize) const;
    void suspend() const;
    // The host's bypass of the effect (effSetBypass), as a host sends it while playing.
    void setBypassed (bool bypassed) const;

    std::vector<char> getChunk() const;
    void setChunk (std::vector<char> chunk) const;

private:
    AEffect* effect = nullptr;
};
