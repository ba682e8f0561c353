#pragma once

#include "KwoAax.h"

#include <string>
#include <vector>

// One effect instance made through a bundle's class factory, destroyed with this object.
class HostedInstance
{
public:
    HostedInstance (const KwoAaxInterface& factory, const KwoAaxVariant& variant);
    ~HostedInstance();

    HostedInstance (const HostedInstance&) = delete;
    HostedInstance& operator= (const HostedInstance&) = delete;

    bool isOpen() const { return instance != nullptr; }
    const KwoAaxInterface& calls() const { return factory; }
    KwoAaxInstance* get() const { return instance; }

    // Processes one block of the variant's channels; outputs may be the inputs.
    void process (const std::vector<std::vector<float>>& inputs, std::vector<std::vector<float>>& outputs) const;

    std::string parameterName (int index) const;
    std::string parameterDisplay (int index) const;

    // The chunk's bytes; empty when the instance has no such chunk.
    std::vector<char> getChunk (uint32_t chunkId) const;
    bool setChunk (uint32_t chunkId, const std::vector<char>& chunk) const;

private:
    const KwoAaxInterface& factory;
    KwoAaxInstance* instance;
};
