#include "Vst2Instance.h"

#include <cstring>

namespace
{
VstIntPtr hostCallback (AEffect*, int opcode, int, VstIntPtr, void* ptr, float)
{
    switch (opcode)
    {
        case audioMasterVersion: return 2400;
        case audioMasterGetSampleRate: return 44100;
        case audioMasterGetBlockSize: return 512;
        case audioMasterGetVendorString:
            std::strcpy (static_cast<char*> (ptr), "Kwo test host");
            return 1;
        default: return 0;
    }
}

// A speaker arrangement with room for the properties of two channels.
class Arrangement
{
public:
    explicit Arrangement (int numChannels)
    {
        auto& a = get();
        a.type = numChannels == 1 ? kSpeakerArrMono : kSpeakerArrStereo;
        a.numChannels = numChannels;
        for (int i = 0; i < numChannels; ++i)
            a.speakers[i].type = numChannels == 1 ? kSpeakerM : (i == 0 ? kSpeakerL : kSpeakerR);
    }

    VstSpeakerArrangement& get() { return *reinterpret_cast<VstSpeakerArrangement*> (storage); }

private:
    alignas (VstSpeakerArrangement) unsigned char storage[sizeof (VstSpeakerArrangement) + 2 * sizeof (VstSpeakerProperties)] = {};
};
} // namespace

Vst2Instance::Vst2Instance (EntryPoint entry)
    : effect (entry != nullptr ? entry (hostCallback) : nullptr)
{
    if (effect != nullptr && effect->magic != kEffectMagic)
        effect = nullptr;
    if (effect != nullptr)
        dispatch (effOpen);
}

Vst2Instance::~Vst2Instance()
{
    if (effect != nullptr)
        dispatch (effClose);
}

VstIntPtr Vst2Instance::dispatch (int opcode, int index, VstIntPtr value, void* ptr, float opt) const
{
    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}

std::string Vst2Instance::text (int opcode, int index) const
{
    char buffer[256] = {};
    dispatch (opcode, index, 0, buffer);
    return buffer;
}

bool Vst2Instance::setChannels (int numInputs, int numOutputs) const
{
    Arrangement in (numInputs), out (numOutputs);
    return dispatch (effSetSpeakerArrangement, 0, (VstIntPtr) &in.get(), &out.get()) != 0;
}

void Vst2Instance::resume (double sampleRate, int blockSize) const
{
    dispatch (effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effMainsChanged, 0, 1);
}

void Vst2Instance::suspend() const
{
    dispatch (effMainsChanged, 0, 0);
}

void Vst2Instance::setBypassed (bool bypassed) const
{
    // fst-dev marks the opcode as one whose number it has not settled; JUCE's wrapper is built
    // on the same headers and answers exactly this one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    dispatch (effSetBypass, 0, bypassed ? 1 : 0);
#pragma GCC diagnostic pop
}

std::vector<char> Vst2Instance::getChunk() const
{
    void* data = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    if (data == nullptr || size <= 0)
        return {};
    const auto* bytes = static_cast<const char*> (data);
    return { bytes, bytes + size };
}

void Vst2Instance::setChunk (std::vector<char> chunk) const
{
    dispatch (effSetChunk, 0, (VstIntPtr) chunk.size(), chunk.data());
}
