#include "HostedInstance.h"

// Wraps one instance that the factory's create makes from the variant's plugInId. The destructor
// destroys it only when creation returned non-null. The other methods forward to the factory
// table, turning vector channels into pointer arrays and fixed text buffers into strings.
HostedInstance::HostedInstance (const KwoAaxInterface& calls, const KwoAaxVariant& variant)
    : factory (calls), instance (calls.create (variant.plugInId))
{
}

HostedInstance::~HostedInstance()
{
    if (instance != nullptr)
        factory.destroy (instance);
}

void HostedInstance::process (const std::vector<std::vector<float>>& inputs, std::vector<std::vector<float>>& outputs) const
{
    std::vector<const float*> in;
    std::vector<float*> out;
    for (const auto& c : inputs)
        in.push_back (c.data());
    for (auto& c : outputs)
        out.push_back (c.data());
    // The sample count comes from the first output channel, so no outputs means 0 samples; the
    // inputs are expected to be as long.
    const auto numSamples = outputs.empty() ? 0 : (int32_t) outputs.front().size();
    // When the same vectors are passed as inputs and outputs, the pointer arrays coincide and the
    // effect processes in place.
    factory.process (instance, in.data(), out.data(), numSamples);
}

std::string HostedInstance::parameterName (int index) const
{
    char text[128] = {};
    // Zeroed 128-byte buffer; "?" when the call fails.
    return factory.getParameterName (instance, index, text, (int32_t) sizeof (text)) == KWO_AAX_OK ? text : "?";
}

std::string HostedInstance::parameterDisplay (int index) const
{
    char text[128] = {};
    return factory.getParameterDisplay (instance, index, text, (int32_t) sizeof (text)) == KWO_AAX_OK ? text : "?";
}

std::vector<char> HostedInstance::getChunk (uint32_t chunkId) const
{
    uint32_t size = 0;
    // The first call with no buffer asks only for the size, and the second fills the buffer; the
    // resize keeps the size the second call reports.
    if (factory.getChunk (instance, chunkId, nullptr, &size) != KWO_AAX_OK)
        return {};

    std::vector<char> chunk (size);
    if (factory.getChunk (instance, chunkId, chunk.data(), &size) != KWO_AAX_OK)
        return {};
    chunk.resize (size);
    return chunk;
}

bool HostedInstance::setChunk (uint32_t chunkId, const std::vector<char>& chunk) const
{
    return factory.setChunk (instance, chunkId, chunk.data(), (uint32_t) chunk.size()) == KWO_AAX_OK;
}
