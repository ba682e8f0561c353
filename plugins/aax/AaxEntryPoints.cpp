// The AAX entry points of one deliverable: its effect description, taken from the product's
// identity definitions, its variants, and JUCE's runtime for as long as the host needs it.

#include "AaxModule.h"

#include <juce_events/juce_events.h>

#include <iterator>
#include <optional>
#include <string_view>

namespace
{
constexpr short channelConfigurations[][2] = { JucePlugin_PreferredChannelConfigurations };
constexpr int numVariants = (int) std::size (channelConfigurations);

constexpr bool everyOutputCanHoldItsInput()
{
    for (const auto& config : channelConfigurations)
        if (config[0] > config[1])
            return false;
    return true;
}
// The instances process in place in the host's output channels.
static_assert (everyOutputCanHoldItsInput(), "a configuration has more inputs than outputs");

// Variant i is named by the plug-in id 'jcaa' + i.
constexpr std::uint32_t firstPlugInId = KWO_AAX_FOURCC ('j', 'c', 'a', 'a');

const char* const names[] = { JucePlugin_Name, JucePlugin_Desc };
constexpr int numNames = std::string_view (JucePlugin_Name) == std::string_view (JucePlugin_Desc) ? 1 : 2;

const KwoAaxEffectDescription description {
    JUCE_STRINGIFY (JucePlugin_AAXIdentifier),
    names, numNames,
    names, numNames,
    JucePlugin_AAXManufacturerName,
    JucePlugin_AAXManufacturerCode,
    JucePlugin_AAXProductId,
    JucePlugin_VersionCode,
    numVariants
};

// JUCE's runtime (its message manager above all) lives from the first start-up or instance
// until shut-down. Made on first use, it also ends before JUCE's own statics when a host exits
// without shutting the module down.
std::optional<juce::ScopedJuceInitialiser_GUI>& juceRuntime()
{
    static std::optional<juce::ScopedJuceInitialiser_GUI> runtime;
    return runtime;
}

std::atomic<int> liveInstances { 0 };

void startRuntime()
{
    if (! juceRuntime().has_value())
        juceRuntime().emplace();
}

} // namespace

namespace kwo::aax
{
Instance* createInstance (uint32_t plugInId)
{
    const auto index = (int64_t) plugInId - (int64_t) firstPlugInId;
    if (index < 0 || index >= numVariants)
        return nullptr;

    startRuntime();
    const auto& config = channelConfigurations[index];
    auto* instance = new Instance (config[0], config[1]);
    ++liveInstances;
    return instance;
}

void destroyInstance (Instance* instance)
{
    delete instance;
    --liveInstances;
}
} // namespace kwo::aax

extern "C"
{
KwoAaxResult ACFStartup (void)
{
    startRuntime();
    return KWO_AAX_OK;
}

KwoAaxResult ACFGetSDKVersion (uint64_t* version)
{
    if (version == nullptr)
        return KWO_AAX_INVALID_ARGUMENT;
    *version = KWO_AAX_INTERFACE_VERSION;
    return KWO_AAX_OK;
}

KwoAaxResult ACFRegisterPlugin (const KwoAaxEffectDescription** result)
{
    if (result == nullptr)
        return KWO_AAX_INVALID_ARGUMENT;
    *result = &description;
    return KWO_AAX_OK;
}

KwoAaxResult ACFRegisterComponent (int32_t variantIndex, KwoAaxVariant* variant)
{
    if (variant == nullptr || variantIndex < 0 || variantIndex >= numVariants)
        return KWO_AAX_INVALID_ARGUMENT;
    const auto& config = channelConfigurations[variantIndex];
    *variant = { firstPlugInId + (uint32_t) variantIndex, config[0], config[1] };
    return KWO_AAX_OK;
}

KwoAaxResult ACFGetClassFactory (const KwoAaxInterface** factory)
{
    if (factory == nullptr)
        return KWO_AAX_INVALID_ARGUMENT;
    *factory = &kwo::aax::classFactory;
    return KWO_AAX_OK;
}

KwoAaxResult ACFCanUnloadNow (void)
{
    return liveInstances == 0 ? KWO_AAX_OK : KWO_AAX_BUSY;
}

KwoAaxResult ACFShutdown (void)
{
    if (liveInstances != 0)
        return KWO_AAX_BUSY;
    juceRuntime().reset();
    return KWO_AAX_OK;
}
} // extern "C"
