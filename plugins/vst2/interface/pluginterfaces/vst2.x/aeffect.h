// The VST 2.4 interface as hosts speak it: every opcode, flag, constant and structure that JUCE's
// VST2 wrapper uses, with the numbers and layouts of the published interface. JUCE's wrapper
// includes this file (and aeffectx.h) inside a namespace of its own, so it includes nothing.
//
// Every number goes through vst24Number, which refuses at compile time the 100000 + line values
// that an unfinished declaration gives the numbers it has not worked out: a module built with
// such a value would answer hosts with a wrong number and never notice.
#ifndef KWO_VST24_INTERFACE
#define KWO_VST24_INTERFACE 1

// clang-format off

constexpr int vst24Number (int value)
{
    // Inside a constant expression, such as an enumerator's value, reaching the throw is an error.
    // So vst24Number (14) compiles to 14, while vst24Number (100123) stops the build; negative
    // values such as -2 pass.
    return value < 100000 ? value : throw "a placeholder where VST 2.4 publishes a number";
}

using VstInt16 = short;
using VstInt32 = int;
// Pointer-sized, signed: 32 bits on 32-bit Windows, 64 bits on 64-bit targets.
using VstIntPtr = decltype (static_cast<char*> (nullptr) - static_cast<char*> (nullptr));

// A plain macro, so it never passes through vst24Number.
#define kVstVersion 2400

// The dispatcher's opcodes.
enum AEffectOpcodes
{
    // Every enumerator states its number because the list has gaps (9 and 16 to 18 are absent,
    // among others); an enumerator added without its number would take its predecessor's plus one.
    effOpen                        = vst24Number (0),
    effClose                       = vst24Number (1),
    effSetProgram                  = vst24Number (2),
    effGetProgram                  = vst24Number (3),
    effSetProgramName              = vst24Number (4),
    effGetProgramName              = vst24Number (5),
    effGetParamLabel               = vst24Number (6),
    effGetParamDisplay             = vst24Number (7),
    effGetParamName                = vst24Number (8),
    effSetSampleRate               = vst24Number (10),
    effSetBlockSize                = vst24Number (11),
    effMainsChanged                = vst24Number (12),
    effEditGetRect                 = vst24Number (13),
    effEditOpen                    = vst24Number (14),
    effEditClose                   = vst24Number (15),
    effEditIdle                    = vst24Number (19),
    effIdentify                    = vst24Number (22),
    effGetChunk                    = vst24Number (23),
    effSetChunk                    = vst24Number (24),
    effProcessEvents               = vst24Number (25),
    effCanBeAutomated              = vst24Number (26),
    effString2Parameter            = vst24Number (27),
    effGetProgramNameIndexed       = vst24Number (29),
    effGetInputProperties          = vst24Number (33),
    effGetOutputProperties         = vst24Number (34),
    effGetPlugCategory             = vst24Number (35),
    effSetSpeakerArrangement       = vst24Number (42),
    effSetBypass                   = vst24Number (44),
    effGetEffectName               = vst24Number (45),
    effGetVendorString             = vst24Number (47),
    effGetProductString            = vst24Number (48),
    effGetVendorVersion            = vst24Number (49),
    effVendorSpecific              = vst24Number (50),
    effCanDo                       = vst24Number (51),
    effGetTailSize                 = vst24Number (52),
    effKeysRequired                = vst24Number (57),
    effGetVstVersion               = vst24Number (58),
    effGetCurrentMidiProgram       = vst24Number (63),
    effGetSpeakerArrangement       = vst24Number (69),
    effSetTotalSampleToProcess     = vst24Number (73),
    effSetProcessPrecision         = vst24Number (77),
    effGetNumMidiInputChannels     = vst24Number (78),
    effGetNumMidiOutputChannels    = vst24Number (79),
};

// The host callback's opcodes.
enum AudioMasterOpcodesX
{
    // The host callback's numbers skip values too, 2 to 5 among them, so each one is stated.
    audioMasterAutomate               = vst24Number (0),
    audioMasterVersion                = vst24Number (1),
    audioMasterWantMidi               = vst24Number (6),
    audioMasterGetTime                = vst24Number (7),
    audioMasterProcessEvents          = vst24Number (8),
    audioMasterIOChanged              = vst24Number (13),
    audioMasterSizeWindow             = vst24Number (15),
    audioMasterGetCurrentProcessLevel = vst24Number (23),
    audioMasterVendorSpecific         = vst24Number (35),
    audioMasterCanDo                  = vst24Number (37),
    audioMasterUpdateDisplay          = vst24Number (42),
    audioMasterBeginEdit              = vst24Number (43),
    audioMasterEndEdit                = vst24Number (44),
};

enum VstAEffectFlags
{
    // These are bits, not counts: 1 << 12 is 4096, still under the 100000 limit, and bits 1 to 3
    // among others have no name here.
    effFlagsHasEditor           = vst24Number (1 << 0),
    effFlagsCanReplacing        = vst24Number (1 << 4),
    effFlagsProgramChunks       = vst24Number (1 << 5),
    effFlagsIsSynth             = vst24Number (1 << 8),
    effFlagsNoSoundInStop       = vst24Number (1 << 9),
    effFlagsCanDoubleReplacing  = vst24Number (1 << 12),
};

enum VstPinPropertiesFlags
{
    kVstPinIsActive   = vst24Number (1 << 0),
    kVstPinIsStereo   = vst24Number (1 << 1),
    kVstPinUseSpeaker = vst24Number (1 << 2),
};

enum VstStringConstants
{
    // These lengths match the arrays below: label is 64 chars as in kVstMaxLabelLen, and
    // shortLabel is 8 as in kVstMaxShortLabelLen.
    kVstMaxProgNameLen    = vst24Number (24),
    kVstMaxParamStrLen    = vst24Number (8),
    kVstMaxVendorStrLen   = vst24Number (64),
    kVstMaxProductStrLen  = vst24Number (64),
    kVstMaxLabelLen       = vst24Number (64),
    kVstMaxShortLabelLen  = vst24Number (8),
};

enum VstTimeInfoFlags
{
    // The highest bit, 1 << 15 = 32768, is the largest number vst24Number sees among these flags.
    kVstTransportChanged     = vst24Number (1 << 0),
    kVstTransportPlaying     = vst24Number (1 << 1),
    kVstTransportCycleActive = vst24Number (1 << 2),
    kVstTransportRecording   = vst24Number (1 << 3),
    kVstAutomationWriting    = vst24Number (1 << 6),
    kVstAutomationReading    = vst24Number (1 << 7),
    kVstNanosValid           = vst24Number (1 << 8),
    kVstPpqPosValid          = vst24Number (1 << 9),
    kVstTempoValid           = vst24Number (1 << 10),
    kVstBarsValid            = vst24Number (1 << 11),
    kVstCyclePosValid        = vst24Number (1 << 12),
    kVstTimeSigValid         = vst24Number (1 << 13),
    kVstSmpteValid           = vst24Number (1 << 14),
    kVstClockValid           = vst24Number (1 << 15),
};

enum VstSmpteFrameRate
{
    // Rates 8 and 9 have no name here, so kVstSmpte239fps jumps from 7 to 10.
    kVstSmpte24fps    = vst24Number (0),
    kVstSmpte25fps    = vst24Number (1),
    kVstSmpte2997fps  = vst24Number (2),
    kVstSmpte30fps    = vst24Number (3),
    kVstSmpte2997dfps = vst24Number (4),
    kVstSmpte30dfps   = vst24Number (5),
    kVstSmpteFilm16mm = vst24Number (6),
    kVstSmpteFilm35mm = vst24Number (7),
    kVstSmpte239fps   = vst24Number (10),
    kVstSmpte249fps   = vst24Number (11),
    kVstSmpte599fps   = vst24Number (12),
    kVstSmpte60fps    = vst24Number (13),
};

enum VstProcessPrecision
{
    kVstProcessPrecision32 = vst24Number (0),
    kVstProcessPrecision64 = vst24Number (1),
};

enum VstEventTypes
{
    kVstMidiType  = vst24Number (1),
    kVstSysExType = vst24Number (6),
};

enum VstPlugCategory
{
    kPlugCategEffect = vst24Number (1),
};

// The first field of every effect, the four characters "VstP".
enum
{
    // This value is built from characters rather than through vst24Number, because 'V' shifted 24
    // bits is alone far above 100000 and the check would refuse it. As in KWO_AAX_FOURCC, the
    // first character sits in the highest byte.
    kEffectMagic = 'V' << 24 | 's' << 16 | 't' << 8 | 'P',
};

enum VstSpeakerArrangementType
{
    // These are the only negative values in the file; vst24Number checks just the upper bound, so
    // they pass.
    kSpeakerArrUserDefined     = vst24Number (-2),
    kSpeakerArrEmpty           = vst24Number (-1),
    kSpeakerArrMono            = vst24Number (0),
    kSpeakerArrStereo          = vst24Number (1),
    kSpeakerArrStereoSurround  = vst24Number (2),
    kSpeakerArrStereoCenter    = vst24Number (3),
    kSpeakerArrStereoSide      = vst24Number (4),
    kSpeakerArrStereoCLfe      = vst24Number (5),
    kSpeakerArr30Cine          = vst24Number (6),
    kSpeakerArr30Music         = vst24Number (7),
    kSpeakerArr31Cine          = vst24Number (8),
    kSpeakerArr31Music         = vst24Number (9),
    kSpeakerArr40Cine          = vst24Number (10),
    kSpeakerArr40Music         = vst24Number (11),
    kSpeakerArr41Cine          = vst24Number (12),
    kSpeakerArr41Music         = vst24Number (13),
    kSpeakerArr50              = vst24Number (14),
    kSpeakerArr51              = vst24Number (15),
    kSpeakerArr60Cine          = vst24Number (16),
    kSpeakerArr60Music         = vst24Number (17),
    kSpeakerArr61Cine          = vst24Number (18),
    kSpeakerArr61Music         = vst24Number (19),
    kSpeakerArr70Cine          = vst24Number (20),
    kSpeakerArr70Music         = vst24Number (21),
    kSpeakerArr71Cine          = vst24Number (22),
    kSpeakerArr71Music         = vst24Number (23),
    kSpeakerArr80Cine          = vst24Number (24),
    kSpeakerArr80Music         = vst24Number (25),
    kSpeakerArr81Cine          = vst24Number (26),
    kSpeakerArr81Music         = vst24Number (27),
    kSpeakerArr102             = vst24Number (28),
};

enum VstSpeakerType
{
    kSpeakerM    = vst24Number (0),
    kSpeakerL    = vst24Number (1),
    kSpeakerR    = vst24Number (2),
    kSpeakerC    = vst24Number (3),
    kSpeakerLfe  = vst24Number (4),
    kSpeakerLs   = vst24Number (5),
    kSpeakerRs   = vst24Number (6),
    kSpeakerLc   = vst24Number (7),
    kSpeakerRc   = vst24Number (8),
    kSpeakerS    = vst24Number (9),
    kSpeakerSl   = vst24Number (10),
    kSpeakerSr   = vst24Number (11),
    kSpeakerTm   = vst24Number (12),
    kSpeakerTfl  = vst24Number (13),
    kSpeakerTfc  = vst24Number (14),
    kSpeakerTfr  = vst24Number (15),
    kSpeakerTrl  = vst24Number (16),
    kSpeakerTrc  = vst24Number (17),
    kSpeakerTrr  = vst24Number (18),
    kSpeakerLfe2 = vst24Number (19),
};

// clang-format on

struct AEffect;

using AEffectDispatcherProc = VstIntPtr (*) (AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
using audioMasterCallback = AEffectDispatcherProc;
using AEffectProcessProc = void (*) (AEffect*, float** inputs, float** outputs, VstInt32 sampleFrames);
using AEffectProcessDoubleProc = void (*) (AEffect*, double** inputs, double** outputs, VstInt32 sampleFrames);
using AEffectSetParameterProc = void (*) (AEffect*, VstInt32 index, float value);
using AEffectGetParameterProc = float (*) (AEffect*, VstInt32 index);

// Hosts read these fields at fixed offsets, so none may be reordered, inserted or resized; the
// asserts at the end check the total size and uniqueID's position.
struct AEffect
{
    VstInt32 magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process; // the accumulating process of VST 1, unused since
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;
    // resvd1 and resvd2 are pointer-sized, so together they move every later field by 8 bytes on
    // 32-bit targets and by 16 on 64-bit ones.
    VstIntPtr resvd1;
    VstIntPtr resvd2;
    VstInt32 initialDelay;
    VstInt32 realQualities;
    VstInt32 offQualities;
    float ioRatio;
    void* object;
    void* user;
    VstInt32 uniqueID;
    VstInt32 version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    // Pads the structure to its published size: 136 + 56 = 192 on 64-bit targets, and 88 + 56 =
    // 144 on 32-bit.
    char future[56];
};

struct ERect
{
    // The order is top, left, bottom, right, so width is right - left and height is bottom - top;
    // each must fit a signed 16-bit value, at most 32767.
    VstInt16 top, left, bottom, right;
};

// Every event type starts with the same four int32 fields, so type can be read through a VstEvent
// pointer before casting to the event it names.
struct VstEvent
{
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    // These 16 bytes make the generic event 32 bytes, the same size as VstMidiEvent.
    char data[16];
};

struct VstMidiEvent
{
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 noteLength;
    VstInt32 noteOffset;
    // Six int32 fields (24 bytes) plus these eight chars give the 32 bytes the assert checks.
    char midiData[4];
    char detune;
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};

// Its pointer-sized reserve fields make this event 48 bytes on 64-bit targets (20 bytes of int32,
// padding to 24, then three 8-byte members) and 32 bytes on 32-bit.
struct VstMidiSysexEvent
{
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

// The host's list of events: numEvents pointers from events[0] on.
struct VstEvents
{
    VstInt32 numEvents;
    // Pointer-sized, so events begins at 16 on 64-bit targets and at 8 on 32-bit.
    VstIntPtr reserved;
    // The declared length 2 is not the count, so copying the structure by value keeps just two
    // pointers.
    VstEvent* events[2];
};

struct VstTimeInfo
{
    // Eight doubles fill bytes 0 to 63, which is why timeSigNumerator is asserted at 64.
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;
    double tempo;
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    // Six int32 fields follow at 64, 68, 72, 76, 80 and 84 and end at 88 with no padding.
    VstInt32 timeSigNumerator;
    VstInt32 timeSigDenominator;
    VstInt32 smpteOffset;
    VstInt32 smpteFrameRate;
    VstInt32 samplesToNextClock;
    VstInt32 flags;
};

struct VstPinProperties
{
    // label fills bytes 0 to 63, flags and arrangementType 64 to 71, shortLabel 72 to 79, and
    // future the remaining 48 bytes up to 128.
    char label[64];
    VstInt32 flags;
    VstInt32 arrangementType;
    char shortLabel[8];
    char future[48];
};

struct VstSpeakerProperties
{
    // Four floats take 16 bytes and name 64 more, which places type at 80; with 28 bytes of future
    // the total is 84 + 28 = 112.
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[64];
    VstInt32 type;
    char future[28];
};

// The host's arrangement: numChannels speakers from speakers[0] on.
struct VstSpeakerArrangement
{
    // With two int32 headers and eight 112-byte speakers the structure is 8 + 896 = 904 bytes,
    // with room for eight speakers.
    VstInt32 type;
    VstInt32 numChannels;
    VstSpeakerProperties speakers[8];
};

// The layouts hosts share with the module, on 32- and 64-bit targets alike.
static_assert (sizeof (VstTimeInfo) == 88, "VstTimeInfo is 88 bytes");
// offsetof would need <cstddef>, and this file includes nothing, so the compiler's builtin
// supplies the offsets.
static_assert (__builtin_offsetof(VstTimeInfo, timeSigNumerator) == 64, "time signature after the eight doubles");
static_assert (__builtin_offsetof(VstTimeInfo, smpteOffset) == 72, "SMPTE offset at 72");
static_assert (__builtin_offsetof(VstTimeInfo, smpteFrameRate) == 76, "SMPTE frame rate at 76");
static_assert (__builtin_offsetof(VstTimeInfo, flags) == 84, "time info flags at 84");
static_assert (sizeof (VstPinProperties) == 128, "VstPinProperties is 128 bytes");
static_assert (__builtin_offsetof(VstPinProperties, flags) == 64, "pin flags at 64");
static_assert (__builtin_offsetof(VstPinProperties, shortLabel) == 72, "short label at 72");
static_assert (sizeof (VstSpeakerProperties) == 112, "VstSpeakerProperties is 112 bytes");
static_assert (__builtin_offsetof(VstSpeakerProperties, type) == 80, "speaker type at 80");
static_assert (sizeof (VstMidiEvent) == 32 && sizeof (VstEvent) == 32, "events are 32 bytes");
// On 64-bit: magic at 0, four pointers 8 to 39, five int32 40 to 59, padding to 64, resvd1 and
// resvd2 at 64 and 72, four 4-byte fields 80 to 95, object and user at 96 and 104, uniqueID at
// 112. On 32-bit the same sequence without padding puts uniqueID at 72 and ends at 144.
static_assert (sizeof (AEffect) == (sizeof (void*) == 8 ? 192 : 144), "AEffect's published size");
static_assert (__builtin_offsetof(AEffect, uniqueID) == (sizeof (void*) == 8 ? 112 : 72), "unique id where hosts read it");

#endif
