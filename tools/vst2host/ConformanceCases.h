#pragma once

#include "Vst24.h"

// What JUCE 7's VST2 wrapper answers a host for the project's meters (an editor, no MIDI, no
// tail, no programs, parameters a host may automate, processing in floats), once the host's
// VST 2.4 numbers reach it: the tables of the conformance run (Vst2Conformance.h).
namespace conformance
{
// A dispatcher call and what it answers. The call hands over its text as ptr (effCanDo's
// question), or else a zeroed buffer that the effect may write a text into.
struct Answer
{
    const char* call;
    vst24::Int32 opcode;
    vst24::Int32 index;
    vst24::IntPtr value;
    const char* text;
    vst24::IntPtr expected;
};

// A pin's properties in an arrangement of its side with numChannels channels.
struct Pin
{
    int numChannels;
    vst24::Int32 pin;
    vst24::IntPtr answer;
    vst24::Int32 flags;
    vst24::Int32 arrangementType;
};

// The arrangement effGetSpeakerArrangement gives for a side with numChannels channels.
struct Speakers
{
    int numChannels;
    vst24::Int32 type;
    vst24::Int32 speakerTypes[2];
};

using namespace vst24;

// clang-format off
inline const Answer answers[] = {
    { "effGetVstVersion (58)",                    op::interfaceVersion,      0, 0,           nullptr,  interfaceVersion },
    { "effGetPlugCategory (35)",                  op::category,              0, 0,           nullptr,  categoryEffect },
    { "effIdentify (22)",                         op::identify,              0, 0,           nullptr,  0x4e764566 }, // 'NvEf'
    { "effGetProgram (3)",                        op::getProgram,            0, 0,           nullptr,  0 },
    { "effGetProgramNameIndexed (29), program 0", op::programNameIndexed,    0, 0,           nullptr,  0 }, // there is none
    { "effCanBeAutomated (26), parameter 0",      op::canBeAutomated,        0, 0,           nullptr,  1 },
    { "effGetEffectName (45)",                    op::effectName,            0, 0,           nullptr,  1 },
    { "effGetVendorString (47)",                  op::vendorName,            0, 0,           nullptr,  1 },
    { "effGetProductString (48)",                 op::productName,           0, 0,           nullptr,  1 },
    { "effVendorSpecific (50), nothing asked",    op::vendorSpecific,        0, 0,           nullptr,  0 },
    { "effGetTailSize (52)",                      op::tailSize,              0, 0,           nullptr,  0 },
    { "effKeysRequired (57)",                     op::keysRequired,          0, 0,           nullptr,  0 },
    { "effGetCurrentMidiProgram (63)",            op::currentMidiProgram,    0, 0,           nullptr,  -1 },
    { "effSetTotalSampleToProcess (73), 4096",    op::totalSamplesToProcess, 0, 4096,        nullptr,  4096 },
    { "effSetProcessPrecision (77), 64-bit",      op::processPrecision,      0, precision64, nullptr,  1 },
    { "effSetProcessPrecision (77), 32-bit",      op::processPrecision,      0, precision32, nullptr,  1 },
    { "effGetNumMidiInputChannels (78)",          op::midiInputChannels,     0, 0,           nullptr,  0 },
    { "effGetNumMidiOutputChannels (79)",         op::midiOutputChannels,    0, 0,           nullptr,  0 },
    { "effSetBypass (44), on",                    op::setBypass,             0, 1,           nullptr,  1 },
    { "effSetBypass (44), off",                   op::setBypass,             0, 0,           nullptr,  1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "bypass",                 1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "receiveVstTimeInfo",     1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "conformsToWindowRules",  1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "supportsViewDpiScaling", 1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "receiveVstEvents",       -1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "receiveVstMidiEvent",    -1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "receiveVstMidiEvents",   -1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "sendVstEvents",          -1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "sendVstMidiEvent",       -1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "sendVstMidiEvents",      -1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "openCloseAnyThread",     -1 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "MPE",                    0 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "hasCockosExtensions",    (Int32) 0xbeef0000 },
    { "effCanDo (51)",                            op::canDo,                 0, 0,           "noSuchCapability",       0 },
};

// Every pin of an arrangement is active and names the arrangement's type; the first pin of a
// stereo pair (JUCE's left channel) is stereo; the speaker bit is set as JUCE sets it, always.
inline const Pin pins[] = {
    { 2, 0, 1, pinFlag::active | pinFlag::stereo | pinFlag::useSpeaker, arrangement::stereo },
    { 2, 1, 1, pinFlag::active | pinFlag::useSpeaker,                   arrangement::stereo },
    { 1, 0, 1, pinFlag::active | pinFlag::useSpeaker,                   arrangement::mono },
    { 1, 1, 0, 0,                                                       arrangement::empty }, // no such pin
};

// JUCE's mono is a centre speaker.
inline const Speakers speakers[] = {
    { 2, arrangement::stereo, { speaker::left, speaker::right } },
    { 1, arrangement::mono,   { speaker::centre } },
};
// clang-format on

constexpr Int32 effectFlags = effectFlag::hasEditor | effectFlag::canReplacing | effectFlag::programChunks | effectFlag::noSoundInStop;

// The channel configurations whose pins and speakers are checked, those the module accepts.
inline const int arrangements[][2] = { { 2, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 } };
} // namespace conformance
