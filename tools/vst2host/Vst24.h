#pragma once

// VST 2.4 as the test hosts speak it: the interface's published numbers and layouts, declared
// here for the hosts alone, so that a host never shares a declaration (or a wrong number) with
// the modules it checks. Each number carries, in its note, the name the interface gives it.

#include <cstddef>
#include <cstdint>

// On 32-bit Windows the interface's functions take the C calling convention.
#if defined(_WIN32) && ! defined(_WIN64)
#define KWO_VST24_CALL __cdecl
#else
#define KWO_VST24_CALL
#endif

namespace vst24
{
using Int32 = std::int32_t;
using IntPtr = std::intptr_t;

struct Effect;

// The host's callback and the effect's dispatcher share one signature.
using Callback = IntPtr (KWO_VST24_CALL*) (Effect* effect, Int32 opcode, Int32 index, IntPtr value, void* ptr, float opt);
using Process = void (KWO_VST24_CALL*) (Effect* effect, float** inputs, float** outputs, Int32 frames);
using ProcessDouble = void (KWO_VST24_CALL*) (Effect* effect, double** inputs, double** outputs, Int32 frames);
using SetParameter = void (KWO_VST24_CALL*) (Effect* effect, Int32 index, float value);
using GetParameter = float (KWO_VST24_CALL*) (Effect* effect, Int32 index);
// A module's exported VSTPluginMain.
using EntryPoint = Effect*(KWO_VST24_CALL*) (Callback host);

// clang-format off

// What the host asks of an effect through its dispatcher.
namespace op
{
constexpr Int32 open                   = 0;  // effOpen
constexpr Int32 close                  = 1;  // effClose
constexpr Int32 getProgram             = 3;  // effGetProgram
constexpr Int32 getParameterDisplay    = 7;  // effGetParamDisplay
constexpr Int32 getParameterName       = 8;  // effGetParamName
constexpr Int32 setSampleRate          = 10; // effSetSampleRate
constexpr Int32 setBlockSize           = 11; // effSetBlockSize
constexpr Int32 mainsChanged           = 12; // effMainsChanged
constexpr Int32 editorRect             = 13; // effEditGetRect
constexpr Int32 editorOpen             = 14; // effEditOpen
constexpr Int32 editorClose            = 15; // effEditClose
constexpr Int32 editorIdle             = 19; // effEditIdle
constexpr Int32 identify               = 22; // effIdentify
constexpr Int32 getChunk               = 23; // effGetChunk
constexpr Int32 setChunk               = 24; // effSetChunk
constexpr Int32 canBeAutomated         = 26; // effCanBeAutomated
constexpr Int32 programNameIndexed     = 29; // effGetProgramNameIndexed
constexpr Int32 inputPin               = 33; // effGetInputProperties
constexpr Int32 outputPin              = 34; // effGetOutputProperties
constexpr Int32 category               = 35; // effGetPlugCategory
constexpr Int32 setSpeakers            = 42; // effSetSpeakerArrangement
constexpr Int32 setBypass              = 44; // effSetBypass
constexpr Int32 effectName             = 45; // effGetEffectName
constexpr Int32 vendorName             = 47; // effGetVendorString
constexpr Int32 productName            = 48; // effGetProductString
constexpr Int32 vendorVersion          = 49; // effGetVendorVersion
constexpr Int32 vendorSpecific         = 50; // effVendorSpecific
constexpr Int32 canDo                  = 51; // effCanDo
constexpr Int32 tailSize               = 52; // effGetTailSize
constexpr Int32 keysRequired           = 57; // effKeysRequired
constexpr Int32 interfaceVersion       = 58; // effGetVstVersion
constexpr Int32 currentMidiProgram     = 63; // effGetCurrentMidiProgram
constexpr Int32 getSpeakers            = 69; // effGetSpeakerArrangement
constexpr Int32 totalSamplesToProcess  = 73; // effSetTotalSampleToProcess
constexpr Int32 processPrecision       = 77; // effSetProcessPrecision
constexpr Int32 midiInputChannels      = 78; // effGetNumMidiInputChannels
constexpr Int32 midiOutputChannels     = 79; // effGetNumMidiOutputChannels
} // namespace op

// What an effect asks of its host through the host's callback.
namespace hostOp
{
constexpr Int32 version                = 1;  // audioMasterVersion
constexpr Int32 timeInfo               = 7;  // audioMasterGetTime
constexpr Int32 sampleRate             = 16; // audioMasterGetSampleRate
constexpr Int32 blockSize              = 17; // audioMasterGetBlockSize
constexpr Int32 vendorName             = 32; // audioMasterGetVendorString
// The last number VST 2.4 gives a host opcode: a module sends none above it.
constexpr Int32 last                   = 49; // audioMasterGetInputSpeakerArrangement
} // namespace hostOp

// The effect's flags.
namespace effectFlag
{
constexpr Int32 hasEditor              = 1;    // effFlagsHasEditor
constexpr Int32 canReplacing           = 16;   // effFlagsCanReplacing
constexpr Int32 programChunks          = 32;   // effFlagsProgramChunks
constexpr Int32 isSynth                = 256;  // effFlagsIsSynth
constexpr Int32 noSoundInStop          = 512;  // effFlagsNoSoundInStop
} // namespace effectFlag

// The flags of a pin's properties.
namespace pinFlag
{
constexpr Int32 active                 = 1; // kVstPinIsActive
constexpr Int32 stereo                 = 2; // kVstPinIsStereo
constexpr Int32 useSpeaker             = 4; // kVstPinUseSpeaker
} // namespace pinFlag

// The flags of the host's time info: what it holds, and the transport's state.
namespace timeFlag
{
constexpr Int32 transportChanged       = 1;     // kVstTransportChanged
constexpr Int32 playing                = 2;     // kVstTransportPlaying
constexpr Int32 nanosecondsValid       = 256;   // kVstNanosValid
constexpr Int32 quarterNotesValid      = 512;   // kVstPpqPosValid
constexpr Int32 tempoValid             = 1024;  // kVstTempoValid
constexpr Int32 barsValid              = 2048;  // kVstBarsValid
constexpr Int32 cycleValid             = 4096;  // kVstCyclePosValid
constexpr Int32 timeSignatureValid     = 8192;  // kVstTimeSigValid
constexpr Int32 smpteValid             = 16384; // kVstSmpteValid
constexpr Int32 clockValid             = 32768; // kVstClockValid
} // namespace timeFlag

// Speaker arrangements, by the type of the whole and of each speaker.
namespace arrangement
{
constexpr Int32 empty                  = -1; // kSpeakerArrEmpty
constexpr Int32 mono                   = 0;  // kSpeakerArrMono
constexpr Int32 stereo                 = 1;  // kSpeakerArrStereo
} // namespace arrangement

namespace speaker
{
constexpr Int32 mono                   = 0; // kSpeakerM
constexpr Int32 left                   = 1; // kSpeakerL
constexpr Int32 right                  = 2; // kSpeakerR
constexpr Int32 centre                 = 3; // kSpeakerC
} // namespace speaker

constexpr Int32 magic                  = 1450406992; // kEffectMagic ('VstP')
constexpr Int32 interfaceVersion       = 2400;       // kVstVersion
constexpr Int32 categoryEffect         = 1;          // kPlugCategEffect
constexpr Int32 precision32            = 0;          // kVstProcessPrecision32
constexpr Int32 precision64            = 1;          // kVstProcessPrecision64
constexpr Int32 smpte25fps             = 1;          // kVstSmpte25fps

// clang-format on

struct Effect
{
    Int32 magic;
    Callback dispatcher;
    Process accumulatingProcess; // deprecated by VST 2.4
    SetParameter setParameter;
    GetParameter getParameter;
    Int32 numPrograms;
    Int32 numParameters;
    Int32 numInputs;
    Int32 numOutputs;
    Int32 flags;
    IntPtr reserved1;
    IntPtr reserved2;
    Int32 initialDelay;
    Int32 realQualities;
    Int32 offQualities;
    float ioRatio;
    void* effectObject;
    void* hostData;
    Int32 uniqueId;
    Int32 version;
    Process processReplacing;
    ProcessDouble processDoubleReplacing;
    char future[56];
};

struct TimeInfo
{
    double samplePosition;
    double sampleRate;
    double systemNanoseconds;
    double quarterNotePosition;
    double tempo;
    double barStartQuarterNotes;
    double cycleStartQuarterNotes;
    double cycleEndQuarterNotes;
    Int32 timeSignatureNumerator;
    Int32 timeSignatureDenominator;
    Int32 smpteOffset;
    Int32 smpteFrameRate;
    Int32 samplesToNextClock;
    Int32 flags;
};

struct PinProperties
{
    char label[64];
    Int32 flags;
    Int32 arrangementType;
    char shortLabel[8];
    char future[48];
};

struct SpeakerProperties
{
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[64];
    Int32 type;
    char future[28];
};

// The arrangement as VST 2.4 declares it, with room for eight speakers; a host may hand over
// one with room for as many as it has.
struct SpeakerArrangement
{
    Int32 type;
    Int32 numChannels;
    SpeakerProperties speakers[8];
};

struct Rect
{
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};

// The layouts are the same on every target but for the width of a pointer.
constexpr bool pointers64 = sizeof (void*) == 8;
static_assert (sizeof (Effect) == (pointers64 ? 192 : 144));
static_assert (offsetof (Effect, flags) == (pointers64 ? 56 : 36));
static_assert (offsetof (Effect, hostData) == (pointers64 ? 104 : 68));
static_assert (offsetof (Effect, uniqueId) == (pointers64 ? 112 : 72));
static_assert (offsetof (Effect, processReplacing) == (pointers64 ? 120 : 80));
static_assert (offsetof (Effect, future) == (pointers64 ? 136 : 88));
static_assert (sizeof (TimeInfo) == 88);
static_assert (offsetof (TimeInfo, timeSignatureNumerator) == 64);
static_assert (offsetof (TimeInfo, smpteOffset) == 72);
static_assert (offsetof (TimeInfo, smpteFrameRate) == 76);
static_assert (offsetof (TimeInfo, flags) == 84);
static_assert (sizeof (PinProperties) == 128);
static_assert (offsetof (PinProperties, flags) == 64);
static_assert (offsetof (PinProperties, arrangementType) == 68);
static_assert (offsetof (PinProperties, shortLabel) == 72);
static_assert (sizeof (SpeakerProperties) == 112);
static_assert (offsetof (SpeakerProperties, type) == 80);
static_assert (offsetof (SpeakerArrangement, speakers) == 8);
static_assert (sizeof (SpeakerArrangement) == 8 + 8 * 112);
static_assert (sizeof (Rect) == 8);
} // namespace vst24
