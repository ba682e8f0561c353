#ifndef KWO_AAX_H
#define KWO_AAX_H

/* The binary interface of an AAX deliverable built on this project's plug-in layer.

   A bundle "<Product>.aaxplugin" holds one module (on Linux Contents/x86_64-linux/<Product>.so)
   that exports exactly the seven ACF entry points below, plain C with the platform's default
   calling convention, so a host built with any compiler can drive it. Every other symbol stays
   private to the module, so two modules in one process never share code or data.

   A host's session with a module:
     1. ACFStartup: the module sets up its runtime; the calling thread becomes the module's
        message thread, on which instances are created, initialised, destroyed and given
        their editor windows, and which the host lends to the module through idle (see the
        function table).
     2. ACFRegisterPlugin: the effect description; ACFRegisterComponent (i) for each of its
        variants, one per channel configuration, in the product's order.
     3. ACFGetClassFactory: the function table through which instances are made and driven.
     4. ACFCanUnloadNow answers KWO_AAX_OK once every instance has been destroyed; then
        ACFShutdown tears the runtime down and the module may be unloaded.

   Results: KWO_AAX_OK on success, another KwoAaxResult otherwise. Texts are UTF-8. */

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

typedef int32_t KwoAaxResult;

#define KWO_AAX_OK               0
#define KWO_AAX_INVALID_ARGUMENT 1 /* a null pointer, an index out of range, a buffer too small */
#define KWO_AAX_UNKNOWN_ID       2 /* no such chunk or variant */
#define KWO_AAX_BUSY             3 /* instances still live */

/* What ACFGetSDKVersion reports: the version of this interface. Version 2 appended idle to
   the function table; a host must not call it on a module that reports 1. */
#define KWO_AAX_INTERFACE_VERSION 2

/* A four-character code as a 32-bit number, first character in the highest byte. */
#define KWO_AAX_FOURCC(a, b, c, d) \
    (((uint32_t) (uint8_t) (a) << 24) | ((uint32_t) (uint8_t) (b) << 16) | ((uint32_t) (uint8_t) (c) << 8) | (uint32_t) (uint8_t) (d))

/* Chunk ids of an instance's saved state. */
#define KWO_AAX_STATE_CHUNK_ID     KWO_AAX_FOURCC ('j', 'u', 'c', 'e') /* the processor's state block */
#define KWO_AAX_PARAMETER_CHUNK_ID KWO_AAX_FOURCC ('p', 'a', 'r', 'm') /* the parameter values */

/* The parameter chunk: a little-endian uint32 count n, then n little-endian IEEE floats, the
   values of parameters 0 to n-1. */

typedef struct KwoAaxEffectDescription
{
    const char* effectIdentifier;   /* reverse-domain identifier, e.g. "com.maker.plugins.x" */
    const char* const* effectNames; /* the effect's names */
    int32_t numEffectNames;
    const char* const* packageNames; /* the names of the package that ships the effect */
    int32_t numPackageNames;
    const char* manufacturerName;
    uint32_t manufacturerId; /* four-character code */
    uint32_t productId;      /* four-character code */
    uint32_t packageVersion; /* 0x00MMmmpp: major, minor, patch */
    int32_t numVariants;
} KwoAaxEffectDescription;

/* One variant of the effect: a channel configuration with the plug-in id that names it. */
typedef struct KwoAaxVariant
{
    uint32_t plugInId;
    int32_t numInputs;
    int32_t numOutputs;
} KwoAaxVariant;

typedef struct KwoAaxInstance KwoAaxInstance;

/* The function table of ACFGetClassFactory. Threads: create, destroy, initialise, openEditor,
   closeEditor and idle on the message thread; process on the host's audio thread; the parameter
   and chunk calls on any host thread. Later versions of the interface only append members. */
typedef struct KwoAaxInterface
{
    /* A new instance of the variant with this plug-in id; null for an unknown id. */
    KwoAaxInstance* (*create) (uint32_t plugInId);
    /* Closes the editor, if open, and deletes the instance. */
    void (*destroy) (KwoAaxInstance* instance);

    /* Readies the instance for blocks of up to maxBlockSize samples at sampleRate. Call it
       before the first process; calling it again re-prepares. */
    KwoAaxResult (*initialise) (KwoAaxInstance* instance, double sampleRate, int32_t maxBlockSize);

    /* Processes one block: inputs holds the variant's input channels and outputs its output
       channels, numSamples each. An output may be the same memory as the input of its number. */
    void (*process) (KwoAaxInstance* instance, const float* const* inputs, float* const* outputs, int32_t numSamples);

    /* While bypassed (non-zero) the inputs still reach the outputs of their numbers, and the
       effect's bypassed processing runs in place of its processing. */
    void (*setBypassed) (KwoAaxInstance* instance, int32_t bypassed);

    /* Parameters: linear, normalised 0..1, shown as the number with three decimals. */
    int32_t (*getNumParameters) (KwoAaxInstance* instance);
    KwoAaxResult (*getParameterName) (KwoAaxInstance* instance, int32_t index, char* text, int32_t textSize);
    KwoAaxResult (*getParameterDisplay) (KwoAaxInstance* instance, int32_t index, char* text, int32_t textSize);
    double (*getParameter) (KwoAaxInstance* instance, int32_t index);
    /* Values outside 0..1 are limited to it. A write of the value the parameter already has
       changes nothing. */
    KwoAaxResult (*setParameter) (KwoAaxInstance* instance, int32_t index, double value);

    /* Chunks of the instance's state, addressed by id. */
    int32_t (*getNumChunks) (KwoAaxInstance* instance);
    uint32_t (*getChunkId) (KwoAaxInstance* instance, int32_t index);
    /* With data null, stores the chunk's size in *size. Otherwise *size is the capacity of
       data; the chunk is copied there and *size set to its size (KWO_AAX_INVALID_ARGUMENT
       and the needed size when it does not fit). */
    KwoAaxResult (*getChunk) (KwoAaxInstance* instance, uint32_t chunkId, void* data, uint32_t* size);
    KwoAaxResult (*setChunk) (KwoAaxInstance* instance, uint32_t chunkId, const void* data, uint32_t size);

    /* Opens the effect's editor inside the native window parentWindow (an X11 window id on
       Linux, an HWND on Windows, an NSView on macOS) and stores its size. Returns 1 when an
       editor was opened, 0 when the effect has none. */
    int32_t (*openEditor) (KwoAaxInstance* instance, void* parentWindow, int32_t* width, int32_t* height);
    void (*closeEditor) (KwoAaxInstance* instance);

    /* Lends the message thread to the module, as VST2's effEditIdle does: the module handles
       what is pending for all its instances (its timers, repaints, mouse and window events) and
       returns without waiting. While an editor is open the host calls it every 10 to 50 ms;
       calling it at other times does no harm. On Linux the module has no thread of its own for
       this, so an open editor stands still between calls; on Windows the host's own message
       loop delivers the module's messages and idle has nothing left to do. (Version 2.) */
    void (*idle) (KwoAaxInstance* instance);
} KwoAaxInterface;

/* The entry points, in the order a host calls them. The module that defines them builds with
   KWO_AAX_EXPORTS defined. */
#if ! defined(KWO_AAX_EXPORTS)
#define KWO_AAX_API
#elif defined(_WIN32)
#define KWO_AAX_API __declspec(dllexport)
#else
#define KWO_AAX_API __attribute__ ((visibility ("default")))
#endif

KWO_AAX_API KwoAaxResult ACFStartup (void);
KWO_AAX_API KwoAaxResult ACFGetSDKVersion (uint64_t* version);
KWO_AAX_API KwoAaxResult ACFRegisterPlugin (const KwoAaxEffectDescription** description);
KWO_AAX_API KwoAaxResult ACFRegisterComponent (int32_t variantIndex, KwoAaxVariant* variant);
KWO_AAX_API KwoAaxResult ACFGetClassFactory (const KwoAaxInterface** factory);
KWO_AAX_API KwoAaxResult ACFCanUnloadNow (void);
KWO_AAX_API KwoAaxResult ACFShutdown (void);

/* Their types, for hosts that look them up by name. */
typedef KwoAaxResult (*KwoAaxStartupFunction) (void);
typedef KwoAaxResult (*KwoAaxGetSdkVersionFunction) (uint64_t*);
typedef KwoAaxResult (*KwoAaxRegisterPluginFunction) (const KwoAaxEffectDescription**);
typedef KwoAaxResult (*KwoAaxRegisterComponentFunction) (int32_t, KwoAaxVariant*);
typedef KwoAaxResult (*KwoAaxGetClassFactoryFunction) (const KwoAaxInterface**);
typedef KwoAaxResult (*KwoAaxCanUnloadNowFunction) (void);
typedef KwoAaxResult (*KwoAaxShutdownFunction) (void);

#ifdef __cplusplus
}
#endif

#endif
