// Arbitrary bytes as the host state block of every product, restored in one process.
//
// A block that is not a product's own leaves that product's parameters exactly as they were,
// and whatever a product restored it saves and restores again unchanged.

#include "FuzzSupport.h"
#include "MeterProducts.h"

#include <climits>
#include <cstdint>

KWO_BEGIN_LEGACY_API

namespace
{
struct Instance
{
    const MeterProduct* product;
    std::unique_ptr<juce::AudioProcessor> processor;
};

std::vector<Instance>& instances()
{
    static std::vector<Instance> all = [] {
        useScratchRegistry();
        std::vector<Instance> made;
        for (const auto& product : meterProducts())
            made.push_back ({ &product, product.create() });
        return made;
    }();
    return all;
}

void showParameters (juce::AudioProcessor& p)
{
    for (int i = 0; i < p.getNumParameters(); ++i)
        (void) p.getParameterText (i);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > INT_MAX)
        return 0;

    for (auto& [product, processor] : instances())
    {
        const auto before = hostParameters (*processor);
        processor->setStateInformation (data, (int) size);
        const auto after = hostParameters (*processor);
        if (! isStateBlockOf (data, (int) size, product->stateTag))
            FUZZ_REQUIRE (sameValues (before, after));
        showParameters (*processor);

        juce::MemoryBlock saved;
        processor->getStateInformation (saved);
        processor->setStateInformation (saved.getData(), (int) saved.getSize());
        FUZZ_REQUIRE (sameValues (after, hostParameters (*processor)));
    }
    return 0;
}

KWO_END_LEGACY_API
