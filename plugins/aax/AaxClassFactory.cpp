// The function table through which hosts drive instances: the C calls mapped onto Instance.

#include "AaxModule.h"
#include "EditorWindow.h"

namespace
{
// Each handle a host holds is the Instance pointer that create cast, so every entry below casts it
// back here rather than looking it up.
kwo::aax::Instance& self (KwoAaxInstance* instance)
{
    return *reinterpret_cast<kwo::aax::Instance*> (instance);
}

// copyToUTF8 writes at most destSize bytes, terminator included, so text too long for the host's
// buffer comes back cut short but still reports OK.
KwoAaxResult copyText (const juce::String& text, char* dest, int32_t destSize)
{
    if (dest == nullptr || destSize <= 0)
        return KWO_AAX_INVALID_ARGUMENT;
    text.copyToUTF8 (dest, (size_t) destSize);
    return KWO_AAX_OK;
}

// An unknown plug-in id yields a null handle, which the host gets as the failure.
KwoAaxInstance* create (uint32_t plugInId)
{
    return reinterpret_cast<KwoAaxInstance*> (kwo::aax::createInstance (plugInId));
}

void destroy (KwoAaxInstance* instance)
{
    kwo::aax::destroyInstance (&self (instance));
}

// Non-positive values are refused before the processor is configured or prepared.
KwoAaxResult initialise (KwoAaxInstance* instance, double sampleRate, int32_t maxBlockSize)
{
    if (sampleRate <= 0 || maxBlockSize <= 0)
        return KWO_AAX_INVALID_ARGUMENT;
    self (instance).initialise (sampleRate, maxBlockSize);
    return KWO_AAX_OK;
}

// A negative count is dropped without a call; a count of zero still reaches the instance.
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

// This call returns a value rather than a result code, so an index out of range reads as 0.0.
double getParameter (KwoAaxInstance* instance, int32_t index)
{
    return self (instance).isParameterIndex (index) ? (double) self (instance).getParameter (index) : 0.0;
}

// The double is narrowed to float here; Instance::setParameter then clamps it to 0..1.
KwoAaxResult setParameter (KwoAaxInstance* instance, int32_t index, double value)
{
    if (! self (instance).isParameterIndex (index))
        return KWO_AAX_INVALID_ARGUMENT;
    self (instance).setParameter (index, (float) value);
    return KWO_AAX_OK;
}

// The count comes from Instance::chunkIds, so it is the same for every instance.
int32_t getNumChunks (KwoAaxInstance*)
{
    return (int32_t) std::size (kwo::aax::Instance::chunkIds);
}

// An index out of range gives the id 0.
uint32_t getChunkId (KwoAaxInstance* instance, int32_t index)
{
    return index >= 0 && index < getNumChunks (instance) ? kwo::aax::Instance::chunkIds[index] : 0;
}

// *size carries the host's capacity in and the chunk's size out. With null data this is a size
// query. For example, with a capacity of 100 and a 240-byte chunk, *size becomes 240 and nothing
// is copied, so the host can retry with 240 bytes.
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

// Null data is accepted only with a size of 0, as an empty chunk.
KwoAaxResult setChunk (KwoAaxInstance* instance, uint32_t chunkId, const void* data, uint32_t size)
{
    if (data == nullptr && size > 0)
        return KWO_AAX_INVALID_ARGUMENT;
    return self (instance).setChunk (chunkId, data, size) ? KWO_AAX_OK : KWO_AAX_UNKNOWN_ID;
}

// The editor's size is reported only when the host passes somewhere to put it.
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

// This does nothing except on Linux, where dispatchPendingMessages drains JUCE's queue.
void idle (KwoAaxInstance*)
{
    kwo::aax::dispatchPendingMessages();
}

} // namespace

namespace kwo::aax
{
// The initialisation is positional, so this order must follow the order of KwoAaxInterface's
// members.
const KwoAaxInterface classFactory {
    create, destroy, initialise, process, setBypassed,
    getNumParameters, getParameterName, getParameterDisplay, getParameter, setParameter,
    getNumChunks, getChunkId, getChunk, setChunk,
    openEditor, closeEditor,
    idle
};
} // namespace kwo::aax
