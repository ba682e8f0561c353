// Arbitrary bytes as both chunks of every AAX bundle's instance, handed over as a host does
// when it opens a session: the processor's state block and the parameter chunk.
//
// A state chunk that is not a product's own leaves the parameters as they were; whatever the
// parameter chunk holds, every parameter it sets stays a number within 0..1.

#include "AaxBundle.h"
#include "FuzzSupport.h"
#include "HostedInstance.h"
#include "PluginModules.h"

#include <cstdint>
#include <memory>

namespace
{
struct LoadedBundle
{
    std::unique_ptr<AaxBundle> bundle;
    const KwoAaxInterface* factory = nullptr;
    std::unique_ptr<HostedInstance> instance;
    juce::String stateTag;
};

std::vector<LoadedBundle>& bundles()
{
    static std::vector<LoadedBundle> all = [] {
        useScratchRegistry();
        std::vector<LoadedBundle> loaded;
        for (const auto& b : aaxBundles)
        {
            LoadedBundle l;
            l.bundle = std::make_unique<AaxBundle> (b.path);
            FUZZ_REQUIRE (l.bundle->isLoaded() && l.bundle->startup() == KWO_AAX_OK);
            FUZZ_REQUIRE (l.bundle->getClassFactory (&l.factory) == KWO_AAX_OK && l.factory != nullptr);
            KwoAaxVariant variant {};
            FUZZ_REQUIRE (l.bundle->registerComponent (0, &variant) == KWO_AAX_OK);
            l.instance = std::make_unique<HostedInstance> (*l.factory, variant);
            FUZZ_REQUIRE (l.instance->isOpen());
            l.stateTag = juce::String (b.product).removeCharacters (" ").toUpperCase() + "settings";
            loaded.push_back (std::move (l));
        }
        return loaded;
    }();
    return all;
}

std::vector<float> parameters (const LoadedBundle& l)
{
    std::vector<float> values;
    for (int i = 0; i < l.factory->getNumParameters (l.instance->get()); ++i)
        values.push_back ((float) l.factory->getParameter (l.instance->get(), i));
    return values;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;

    const std::vector<char> chunk (data, data + size);
    for (auto& l : bundles())
    {
        const auto before = parameters (l);
        l.instance->setChunk (KWO_AAX_STATE_CHUNK_ID, chunk);
        if (! isStateBlockOf (chunk.data(), (int) chunk.size(), l.stateTag.toRawUTF8()))
            FUZZ_REQUIRE (sameValues (before, parameters (l)));

        // What a restored state block holds is the product's business; from here on every value
        // comes through the parameter interface.
        for (int i = 0; i < l.factory->getNumParameters (l.instance->get()); ++i)
            l.factory->setParameter (l.instance->get(), i, 0.5);
        l.instance->setChunk (KWO_AAX_PARAMETER_CHUNK_ID, chunk);
        for (const float v : parameters (l))
            FUZZ_REQUIRE (v >= 0.0f && v <= 1.0f);
        for (int i = 0; i < l.factory->getNumParameters (l.instance->get()); ++i)
            (void) l.instance->parameterDisplay (i);
    }
    return 0;
}
