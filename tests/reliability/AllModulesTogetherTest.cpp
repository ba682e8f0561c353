// Every deliverable loaded into one process at once. Each module keeps its own calibration in
// memory (a stereo module saves what it loaded, whatever the others loaded), and each instance
// keeps its own host parameters and state.

#include "HostedPlugin.h"
#include "Registry.h"
#include "TempRegistry.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <map>

namespace
{
// The reference level that each stereo product loads at its first instance and saves when an
// instance closes; the one-needle products only read it.
const std::map<std::string, juce::String> referencePaths {
    { "Kwo Marlis", "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS\\vuReference" },
    { "Kwo Tenvar", "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR\\tenvarReference" },
};

juce::String referencePathOf (const std::string& product)
{
    const auto writer = product.back() == 'M' ? product.substr (0, product.size() - 1) : product;
    return referencePaths.at (writer);
}

struct Loaded
{
    std::string product;
    std::unique_ptr<HostedPlugin> plugin;
    juce::String plantedReference; // what the registry held when the module loaded
    std::vector<float> parameters; // what this instance was given
};

// Exactly representable, distinct per module.
juce::String referenceFor (size_t moduleIndex)
{
    return juce::String ((double) (moduleIndex + 1) / 32.0);
}

juce::String stateTagOf (const std::string& product)
{
    return juce::String (product).removeCharacters (" ").toUpperCase() + "settings";
}
} // namespace

TEST (AllModulesTogether, EachKeepsItsOwnSettingsParametersAndState)
{
    const TempRegistry registry;
    std::vector<Loaded> loaded;

    const std::pair<const std::vector<PluginModule>*, std::unique_ptr<HostedPlugin> (*) (const PluginModule&, int)> formats[] = {
        { &vst2Modules, HostedPlugin::openVst2 }, { &aaxBundles, HostedPlugin::openAax }
    };
    for (const auto& [modules, open] : formats)
    {
        for (const auto& module : *modules)
        {
            const auto reference = referenceFor (loaded.size());
            kwo::registry::setValue (referencePathOf (module.product), reference);
            auto plugin = open (module, (int) loaded.size());
            ASSERT_EQ (plugin->openError(), "") << module.product;
            loaded.push_back ({ module.product, std::move (plugin), reference, {} });
        }
    }

    for (size_t m = 0; m < loaded.size(); ++m)
    {
        auto& l = loaded[m];
        for (int i = 0; i < l.plugin->numParameters(); ++i)
        {
            l.parameters.push_back ((float) ((m + 1) % 5) * 0.25f * (float) (i + 1) / 2.0f);
            l.plugin->setParameter (i, l.parameters.back());
        }
        EXPECT_TRUE (l.plugin->play()) << l.product;
    }

    for (auto& l : loaded)
    {
        SCOPED_TRACE (l.product);
        for (int i = 0; i < l.plugin->numParameters(); ++i)
            EXPECT_EQ (l.plugin->getParameter (i), l.parameters[(size_t) i]) << "parameter " << i;

        const auto chunk = l.plugin->state();
        const auto element = juce::AudioProcessor::getXmlFromBinary (chunk.data(), (int) chunk.size());
        ASSERT_NE (element, nullptr);
        EXPECT_EQ (element->getTagName(), stateTagOf (l.product));
    }

    // Close each in turn: a stereo module writes back the reference it loaded, not another
    // module's; a one-needle module writes nothing.
    for (auto& l : loaded)
    {
        SCOPED_TRACE (l.product);
        const auto path = referencePathOf (l.product);
        const auto before = kwo::registry::getValue (path, "missing");
        EXPECT_TRUE (l.plugin->close());
        l.plugin.reset();
        const auto after = kwo::registry::getValue (path, "missing");
        if (referencePaths.count (l.product) != 0)
            EXPECT_EQ (after, l.plantedReference);
        else
            EXPECT_EQ (after, before);
    }
}
