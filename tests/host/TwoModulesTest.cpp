#include "ModuleLoader.h"
#include "Registry.h"
#include "TempRegistry.h"
#include "Vst2Instance.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
const juce::String referencePath = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS\\vuReference";

Vst2Instance::EntryPoint entryOf (const ModuleLoader& module)
{
    return (Vst2Instance::EntryPoint) module.symbol ("VSTPluginMain");
}
} // namespace

// The calibration lives in each loaded module: a copy of the module under another file name
// has its own. The first instance of each module reads the registry; each one saves its own
// values when it closes.
TEST (TwoModules, CopiesUnderOtherNamesKeepTheirOwnSettings)
{
    TempRegistry registry;
    const juce::File original (KWO_MARLIS_VST2);
    const auto copyA = registry.directory().getChildFile ("Marlis A.so");
    const auto copyB = registry.directory().getChildFile ("Marlis B.so");
    ASSERT_TRUE (original.copyFileTo (copyA));
    ASSERT_TRUE (original.copyFileTo (copyB));

    kwo::registry::setValue (referencePath, "0.25");
    const ModuleLoader moduleA (copyA.getFullPathName().toStdString());
    ASSERT_TRUE (moduleA.isLoaded()) << moduleA.error();
    auto instanceA = std::make_unique<Vst2Instance> (entryOf (moduleA));
    ASSERT_TRUE (instanceA->isOpen());

    kwo::registry::setValue (referencePath, "1");
    const ModuleLoader moduleB (copyB.getFullPathName().toStdString());
    ASSERT_TRUE (moduleB.isLoaded()) << moduleB.error();
    auto instanceB = std::make_unique<Vst2Instance> (entryOf (moduleB));
    ASSERT_TRUE (instanceB->isOpen());

    // Had B shared A's memory, it would not have loaded and would save A's 0.25.
    kwo::registry::setValue (referencePath, "0.5");
    instanceB.reset();
    EXPECT_EQ (kwo::registry::getValue (referencePath, "missing"), "1");

    instanceA.reset();
    EXPECT_EQ (kwo::registry::getValue (referencePath, "missing"), "0.25");
}
