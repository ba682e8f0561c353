// The VST2 module and the AAX module of one product in one process: each keeps its own
// calibration in memory, and both read and write the same registry values.

#include "AaxBundle.h"
#include "HostedInstance.h"
#include "ModuleLoader.h"
#include "Registry.h"
#include "TempRegistry.h"
#include "Vst2Instance.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
const juce::String referencePath = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS\\vuReference";
} // namespace

// Each module's first instance reads the registry; each instance saves its own module's values
// when it closes.
TEST (AaxAndVst2, EachModuleKeepsItsOwnSettingsInTheSameRegistryValues)
{
    TempRegistry registry;

    kwo::registry::setValue (referencePath, "0.25");
    const AaxBundle aax (KWO_MARLIS_AAX_BUNDLE);
    ASSERT_TRUE (aax.isLoaded()) << aax.error();
    ASSERT_EQ (aax.startup(), KWO_AAX_OK);
    const KwoAaxInterface* factory = nullptr;
    ASSERT_EQ (aax.getClassFactory (&factory), KWO_AAX_OK);
    KwoAaxVariant stereo {};
    ASSERT_EQ (aax.registerComponent (0, &stereo), KWO_AAX_OK);
    auto aaxInstance = std::make_unique<HostedInstance> (*factory, stereo);
    ASSERT_TRUE (aaxInstance->isOpen());

    kwo::registry::setValue (referencePath, "1");
    const ModuleLoader vst2 (KWO_MARLIS_VST2);
    ASSERT_TRUE (vst2.isLoaded()) << vst2.error();
    auto vst2Instance = std::make_unique<Vst2Instance> ((Vst2Instance::EntryPoint) vst2.symbol ("VSTPluginMain"));
    ASSERT_TRUE (vst2Instance->isOpen());

    // Had the modules shared their settings, the VST2 one would save the AAX one's 0.25.
    kwo::registry::setValue (referencePath, "0.5");
    vst2Instance.reset();
    EXPECT_EQ (kwo::registry::getValue (referencePath, "missing"), "1");

    aaxInstance.reset();
    EXPECT_EQ (kwo::registry::getValue (referencePath, "missing"), "0.25");
    EXPECT_EQ (aax.shutdown(), KWO_AAX_OK);
}
