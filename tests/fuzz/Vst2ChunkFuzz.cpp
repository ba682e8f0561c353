// Arbitrary bytes as the program chunk of every VST2 module, handed over by effSetChunk as a
// host does when it opens a project. The modules are loaded once, each as its own copy of JUCE.
//
// A chunk that is not a product's own leaves that module's parameters as they were, and a
// chunk the module gave back restores to the same parameters.

#include "FuzzSupport.h"
#include "ModuleLoader.h"
#include "PluginModules.h"
#include "Vst2Instance.h"

#include <cstdint>
#include <memory>

namespace
{
struct LoadedModule
{
    std::unique_ptr<ModuleLoader> module;
    std::unique_ptr<Vst2Instance> instance;
    juce::String stateTag;
};

// "Kwo MarlisM" keeps its state under "KWOMARLISMsettings".
juce::String stateTagOf (const std::string& product)
{
    return juce::String (product).removeCharacters (" ").toUpperCase() + "settings";
}

std::vector<LoadedModule>& modules()
{
    static std::vector<LoadedModule> all = [] {
        useScratchRegistry();
        std::vector<LoadedModule> loaded;
        for (const auto& m : vst2Modules)
        {
            auto module = std::make_unique<ModuleLoader> (m.path);
            FUZZ_REQUIRE (module->isLoaded());
            auto instance = std::make_unique<Vst2Instance> ((Vst2Instance::EntryPoint) module->symbol ("VSTPluginMain"));
            FUZZ_REQUIRE (instance->isOpen());
            FUZZ_REQUIRE (instance->text (vst24::op::productName) == m.product);
            loaded.push_back ({ std::move (module), std::move (instance), stateTagOf (m.product) });
        }
        return loaded;
    }();
    return all;
}

std::vector<float> parameters (const Vst2Instance& instance)
{
    auto& effect = instance.get();
    std::vector<float> values;
    for (int i = 0; i < effect.numParameters; ++i)
        values.push_back (effect.getParameter (&effect, i));
    return values;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;

    const std::vector<char> chunk (data, data + size);
    for (auto& m : modules())
    {
        const auto before = parameters (*m.instance);
        m.instance->setChunk (chunk);
        const auto after = parameters (*m.instance);
        if (! isStateBlockOf (chunk.data(), (int) chunk.size(), m.stateTag.toRawUTF8()))
            FUZZ_REQUIRE (sameValues (before, after));

        for (int i = 0; i < m.instance->get().numParameters; ++i)
            (void) m.instance->text (vst24::op::getParameterDisplay, i);

        m.instance->setChunk (m.instance->getChunk());
        FUZZ_REQUIRE (sameValues (after, parameters (*m.instance)));
    }
    return 0;
}
