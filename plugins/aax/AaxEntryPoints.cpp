// The AAX entry points of one deliverable: its effect description, taken from the product's
// identity definitions, and the function table that drives its instances.

#include "AaxInstance.h"
#include "KwoAax.h"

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
// until shut-down.
std::optional<juce::ScopedJuceInitialiser_GUI> juceRuntime;
std::atomic<int> liveInstances { 0 };

void startRuntime()
{
    if (! juceRuntime.has_value())
        juceRuntime.emplace();
}

kwo::aax::Instance& self (KwoAaxInstance* instance)
{
    return *reinterpret_cast<kwo::aax::Instance*> (instance);
}

KwoAaxResult copyText (const juce::String& text, char* dest, int32_t destSize)
{
    if (dest == nullptr || destSize <= 0)
        return KWO_AAX_INVALID_ARGUMENT;
    text.copyToUTF8 (dest, (size_t) destSize);
    return KWO_AAX_OK;
}

KwoAaxInstance* create (uint32_t plugInId)
{
    const auto index = (int64_t) plugInId - (int64_t) firstPlugInId;
    if (index < 0 || index >= numVariants)
        return nullptr;

    startRuntime();
    const auto& config = channelConfigurations[index];
    auto* instance = new kwo::aax::Instance (config[0], config[1]);
    ++liveInstances;
    return reinterpret_cast<KwoAaxInstance*> (instance);
}

void destroy (KwoAaxInstance* instance)
{
    delete &self (instance);
    --liveInstances;
}

KwoAaxResult initialise (KwoAaxInstance* instance, double sampleRate, int32_t maxBlockSize)
{
    if (sampleRate <= 0 || maxBlockSize <= 0)
        return KWO_AAX_INVALID_ARGUMENT;
    self (instance).initialise (sampleRate, maxBlockSize);
    return KWO_AAX_OK;
}

void process (KwoAaxInstance* instance, const float* const* inputs, float* const* outputs, int32_t numSamples)
{
    if (numSamples >= 0)
        self (instance).process (inputs, outputs, numSamples);
}

void setBypassed (KwoAaxInstance* instance, int32_t bypassed)
{
    self (instance).setBypassed (bypassed != 0);
}

int32_t getNumParameters (KwoAaxInstance* instance)
{
    return self (instance).getNumParameters();
}

KwoAaxResult getParameterName (KwoAaxInstance* instance, int32_t index, char* text, int32_t textSize)
{
    if (! self (instance).isParameterIndex (index))
        return KWO_AAX_INVALID_ARGUMENT;
    return copyText (self (instance).getParameterName (index), text, textSize);
}

KwoAaxResult getParameterDisplay (KwoAaxInstance* instance, int32_t index, char* text, int32_t textSize)
{
    if (! self (instance).isParameterIndex (index))
        return KWO_AAX_INVALID_ARGUMENT;
    return copyText (self (instance).getParameterDisplay (index), text, textSize);
}

double getParameter (KwoAaxInstance* instance, int32_t index)
{
    return self (instance).isParameterIndex (index) ? (double) self (instance).getParameter (index) : 0.0;
}

KwoAaxResult setParameter (KwoAaxInstance* instance, int32_t index, double value)
{
    if (! self (instance).isParameterIndex (index))
        return KWO_AAX_INVALID_ARGUMENT;
    self (instance).setParameter (index, (float) value);
    return KWO_AAX_OK;
}

int32_t getNumChunks (KwoAaxInstance*)
{
    return (int32_t) std::size (kwo::aax::Instance::chunkIds);
}

uint32_t getChunkId (KwoAaxInstance* instance, int32_t index)
{
    return index >= 0 && index < getNumChunks (instance) ? kwo::aax::Instance::chunkIds[index] : 0;
}

KwoAaxResult getChunk (KwoAaxInstance* instance, uint32_t chunkId, void* data, uint32_t* size)
{
    if (size == nullptr)
        return KWO_AAX_INVALID_ARGUMENT;

    const auto chunk = self (instance).getChunk (chunkId);
    if (! chunk.has_value())
        return KWO_AAX_UNKNOWN_ID;

    const auto capacity = *size;
    *size = (uint32_t) chunk->getSize();
    if (data == nullptr)
        return KWO_AAX_OK;
    if (chunk->getSize() > capacity)
        return KWO_AAX_INVALID_ARGUMENT;

    chunk->copyTo (data, 0, chunk->getSize());
    return KWO_AAX_OK;
}

KwoAaxResult setChunk (KwoAaxInstance* instance, uint32_t chunkId, const void* data, uint32_t size)
{
    if (data == nullptr && size > 0)
        return KWO_AAX_INVALID_ARGUMENT;
    return self (instance).setChunk (chunkId, data, size) ? KWO_AAX_OK : KWO_AAX_UNKNOWN_ID;
}

int32_t openEditor (KwoAaxInstance* instance, void* parentWindow, int32_t* width, int32_t* height)
{
    if (! self (instance).openEditor (parentWindow))
        return 0;

    if (width != nullptr)
        *width = self (instance).getEditor()->getWidth();
    if (height != nullptr)
        *height = self (instance).getEditor()->getHeight();
    return 1;
}

void closeEditor (KwoAaxInstance* instance)
{
    self (instance).closeEditor();
}

const KwoAaxInterface classFactory {
    create, destroy, initialise, process, setBypassed,
    getNumParameters, getParameterName, getParameterDisplay, getParameter, setParameter,
    getNumChunks, getChunkId, getChunk, setChunk,
    openEditor, closeEditor
};
} // namespace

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
    *factory = &classFactory;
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
    juceRuntime.reset();
    return KWO_AAX_OK;
}
} // extern "C"
