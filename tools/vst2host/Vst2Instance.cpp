/*
 * Wraps one effect. The constructor calls the entry point with a host callback, keeps the effect
 * only when its magic matches and sends effOpen; the destructor sends effClose. Every other member
 * works through dispatch, and answerAsTestHost answers a module's questions with fixed values.
 */
#include "Vst2Instance.h"

#include <cstring>

namespace
{
// A mono or stereo arrangement, its speakers named as VST 2.4 names them.
vst24::SpeakerArrangement arrangementOf (int numChannels)
{
    vst24::SpeakerArrangement a {};
    // Any count but 1 gets the stereo type; 2 gives type 1 with speakers left (1) and right (2).
    a.type = numChannels == 1 ? vst24::arrangement::mono : vst24::arrangement::stereo;
    a.numChannels = numChannels;
    for (int i = 0; i < numChannels; ++i)
        a.speakers[i].type = numChannels == 1 ? vst24::speaker::mono : (i == 0 ? vst24::speaker::left : vst24::speaker::right);
    return a;
}
} // namespace

vst24::IntPtr Vst2Instance::answerAsTestHost (vst24::Effect*, vst24::Int32 opcode, vst24::Int32, vst24::IntPtr, void* ptr, float)
{
    switch (opcode)
    {
        case vst24::hostOp::version: return vst24::interfaceVersion;
        case vst24::hostOp::sampleRate: return 44100;
        case vst24::hostOp::blockSize: return 512;
        case vst24::hostOp::vendorName:
            // The module's ptr must have room for the vendor string.
            std::strcpy (static_cast<char*> (ptr), "Kwo test host");
            return 1;
        // This includes audioMasterGetTime, so this host reports no time info.
        default: return 0;
    }
}

Vst2Instance::Vst2Instance (EntryPoint entry, vst24::Callback host)
    : effect (entry != nullptr ? entry (host) : nullptr)
{
    // A null entry point or a wrong magic leaves the instance unopened, and effOpen is sent only
    // to an accepted effect.
    if (effect != nullptr && effect->magic != vst24::magic)
        effect = nullptr;
    if (effect != nullptr)
        dispatch (vst24::op::open);
}

Vst2Instance::~Vst2Instance()
{
    if (effect != nullptr)
        dispatch (vst24::op::close);
}

vst24::IntPtr Vst2Instance::dispatch (vst24::Int32 opcode, vst24::Int32 index, vst24::IntPtr value, void* ptr, float opt) const
{
    // Requires an open instance, since effect is dereferenced unchecked.
    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}

std::string Vst2Instance::text (vst24::Int32 opcode, vst24::Int32 index) const
{
    // Zeroed, so a module that writes nothing yields an empty string.
    char buffer[256] = {};
    dispatch (opcode, index, 0, buffer);
    return buffer;
}

bool Vst2Instance::setChannels (int numInputs, int numOutputs) const
{
    // in and out are locals, valid only for the duration of this dispatch.
    auto in = arrangementOf (numInputs), out = arrangementOf (numOutputs);
    return dispatch (vst24::op::setSpeakers, 0, (vst24::IntPtr) &in, &out) != 0;
}

void Vst2Instance::resume (double sampleRate, int blockSize) const
{
    // The rate and block size go before mainsChanged with value 1.
    dispatch (vst24::op::setSampleRate, 0, 0, nullptr, (float) sampleRate);
    dispatch (vst24::op::setBlockSize, 0, blockSize);
    dispatch (vst24::op::mainsChanged, 0, 1);
}

void Vst2Instance::suspend() const
{
    dispatch (vst24::op::mainsChanged, 0, 0);
}

void Vst2Instance::setBypassed (bool bypassed) const
{
    dispatch (vst24::op::setBypass, 0, bypassed ? 1 : 0);
}

std::vector<char> Vst2Instance::getChunk() const
{
    void* data = nullptr;
    const auto size = dispatch (vst24::op::getChunk, 0, 0, &data);
    // Empty when the module gives no data or a size of 0 or less; otherwise the bytes are copied
    // out of the module's memory.
    if (data == nullptr || size <= 0)
        return {};
    const auto* bytes = static_cast<const char*> (data);
    return { bytes, bytes + size };
}

void Vst2Instance::setChunk (std::vector<char> chunk) const
{
    // The size travels in value and the bytes in ptr; chunk is a parameter taken by value, so its
    // buffer lasts through the call.
    dispatch (vst24::op::setChunk, 0, (vst24::IntPtr) chunk.size(), chunk.data());
}
