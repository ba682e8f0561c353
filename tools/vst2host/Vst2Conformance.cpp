/*
 * Runs one module through the conformance tables and writes what it answered, failing a check
 * wherever an answer differs from a table. examineConformance loads the module and opens one
 * instance with the recording host's callback. It then checks, in order, the dispatcher answers
 * and flags, each listed arrangement's pins and speakers, and sixteen blocks of processing whose
 * time info sits right before an unreadable page. The recording host's opcode record is emptied
 * first and read only after the instance and module are gone, so it covers this module alone from
 * loading to closing.
 */
#include "Vst2Conformance.h"

#include "BytesBeforeGuardPage.h"
#include "ConformanceCases.h"
#include "CrashNamesCheck.h"
#include "HostReport.h"
#include "ModuleLoader.h"
#include "RecordingHost.h"
#include "Vst2Instance.h"

#include <algorithm>
#include <new>
#include <vector>

namespace
{
using hostreport::check;
using vst24::Int32;
using vst24::IntPtr;

// Cast to long long so that one std::to_string overload takes the value whether IntPtr is 32 or 64
// bits wide.
std::string numberText (IntPtr v)
{
    return std::to_string ((long long) v);
}

void checkAnswers (const Vst2Instance& instance, std::ostream& out)
{
    for (const auto& c : conformance::answers)
    {
        // A row without text gets this zeroed buffer to write into; a row with text passes the
        // text itself as ptr.
        char buffer[256] = {};
        const auto got = instance.dispatch (c.opcode, c.index, c.value, c.text != nullptr ? (void*) c.text : buffer);
        // The report names the call and, when the row has one, its text in quotes.
        const auto call = std::string (c.call) + (c.text != nullptr ? " \"" + std::string (c.text) + "\"" : "");
        out << call << ": " << got << "\n";
        check (got == c.expected, call + ": expected " + numberText (c.expected) + ", got " + numberText (got));
    }

    // The flags are read after every answer has been dispatched, from the effect as it stands
    // then.
    const auto flags = instance.get().flags;
    out << "effect flags: " << flags << "\n";
    check (flags == conformance::effectFlags, "effect flags: expected " + numberText (conformance::effectFlags) + ", got " + numberText (flags));
}

void checkPin (const Vst2Instance& instance, bool input, Int32 pin, int numChannels, const std::string& arrangement, std::ostream& out)
{
    const auto what = std::string (input ? "effGetInputProperties (33)" : "effGetOutputProperties (34)") + " pin " + std::to_string (pin) + " after " + arrangement;
    const auto* end = std::end (conformance::pins);
    // The expected answer is looked up by this pin and this channel count; a pin with no row fails
    // its check and nothing is dispatched for it.
    const auto* c = std::find_if (std::begin (conformance::pins), end, [&] (const conformance::Pin& p) { return p.numChannels == numChannels && p.pin == pin; });
    if (! check (c != end, what + ": a pin the module should not have"))
        return;

    // Zeroed first, so fields the module leaves unwritten compare as 0.
    vst24::PinProperties properties {};
    const auto answer = instance.dispatch (input ? vst24::op::inputPin : vst24::op::outputPin, pin, 0, &properties);
    const auto describe = [] (IntPtr a, Int32 flags, Int32 type) {
        return "answer " + numberText (a) + ", flags " + numberText (flags) + ", arrangement type " + numberText (type);
    };
    const auto got = describe (answer, properties.flags, properties.arrangementType);
    out << what << ": " << got << "\n";
    // One check covers the answer, the flags and the arrangement type together, and its message
    // gives all three expected and got.
    check (answer == c->answer && properties.flags == c->flags && properties.arrangementType == c->arrangementType,
           what + ": expected " + describe (c->answer, c->flags, c->arrangementType) + "; got " + got);
}

// The arrangement's type and channel count, and the types of its first numChannels speakers.
std::string arrangementText (const vst24::SpeakerArrangement& a, int numChannels)
{
    auto text = "type " + numberText (a.type) + ", " + numberText (a.numChannels) + " channels, speaker types";
    // Only the smaller of the reported and expected counts is listed, so a module reporting 8
    // channels where 2 are expected shows its count of 8 but only two speaker types, and no more
    // speakers than expected are ever read.
    for (int i = 0; i < std::min (a.numChannels, numChannels); ++i)
        text += " " + numberText (a.speakers[i].type);
    return text;
}

vst24::SpeakerArrangement expectedArrangement (int numChannels)
{
    // The row for numChannels is used without an end check, so numChannels must have a row; it is
    // rebuilt in the module's layout so that both sides render alike through arrangementText.
    const auto& c = *std::find_if (std::begin (conformance::speakers), std::end (conformance::speakers),
                                   [numChannels] (const conformance::Speakers& s) { return s.numChannels == numChannels; });
    vst24::SpeakerArrangement a {};
    a.type = c.type;
    a.numChannels = numChannels;
    for (int i = 0; i < numChannels; ++i)
        a.speakers[i].type = c.speakerTypes[i];
    return a;
}

void checkSpeakers (const Vst2Instance& instance, int numInputs, int numOutputs, const std::string& arrangement, std::ostream& out)
{
    vst24::SpeakerArrangement* inputs = nullptr;
    vst24::SpeakerArrangement* outputs = nullptr;
    const auto what = "effGetSpeakerArrangement (69) after " + arrangement;
    // The module answers by writing its own arrangement pointers: value carries the address of the
    // input pointer and ptr that of the output pointer; both start null, so one left unwritten
    // fails the check.
    const auto answer = instance.dispatch (vst24::op::getSpeakers, 0, (IntPtr) &inputs, &outputs);
    if (! check (answer == 1 && inputs != nullptr && outputs != nullptr, what + ": expected answer 1 and both arrangements, got answer " + numberText (answer)))
        return;

    const auto checkSide = [&] (const char* side, const vst24::SpeakerArrangement& got, int numChannels) {
        const auto gotText = arrangementText (got, numChannels);
        const auto expectedText = arrangementText (expectedArrangement (numChannels), numChannels);
        out << what << ", " << side << ": " << gotText << "\n";
        // Compared as rendered text: for a row of type 1 with speaker types 1 and 2, both sides
        // must read "type 1, 2 channels, speaker types 1 2".
        check (gotText == expectedText, what + ", " + side + ": expected " + expectedText + "; got " + gotText);
    };
    checkSide ("inputs", *inputs, numInputs);
    checkSide ("outputs", *outputs, numOutputs);
}

// Pins and speakers of every arrangement the module accepts; the module must accept its own.
void checkArrangements (const Vst2Instance& instance, std::ostream& out)
{
    const auto& effect = instance.get();
    for (const auto& [numInputs, numOutputs] : conformance::arrangements)
    {
        const auto arrangement = std::to_string (numInputs) + "-" + std::to_string (numOutputs);
        if (! instance.setChannels (numInputs, numOutputs))
        {
            out << "arrangement " << arrangement << ": refused\n";
            // A refusal fails only when the refused pair equals the counts the effect itself
            // declares.
            check (numInputs != effect.numInputs || numOutputs != effect.numOutputs, "the module's own arrangement " + arrangement + " accepted");
            continue;
        }
        // effect is a reference, so these pin counts are read from the effect as it stands after
        // it accepted the arrangement.
        for (Int32 pin = 0; pin < effect.numInputs; ++pin)
            checkPin (instance, true, pin, numInputs, arrangement, out);
        for (Int32 pin = 0; pin < effect.numOutputs; ++pin)
            checkPin (instance, false, pin, numOutputs, arrangement, out);
        checkSpeakers (instance, numInputs, numOutputs, arrangement, out);
    }
}

// A host playing at 120 beats a minute in 4/4, in a cycle of four bars, at 25 frames a second.
vst24::TimeInfo playingAt (double samplePosition)
{
    vst24::TimeInfo t {};
    t.samplePosition = samplePosition;
    t.sampleRate = 44100.0;
    t.systemNanoseconds = samplePosition / 44100.0 * 1e9;
    t.quarterNotePosition = samplePosition / 44100.0 * 2.0;
    t.tempo = 120.0;
    // At samplePosition 88200 this is 2 seconds, 4 quarter notes at 120 a minute, and 4 / 4 = 1
    // truncates to a bar start of 4; any position below 88200 gives a bar start of 0.
    t.barStartQuarterNotes = 4.0 * (double) (int) (t.quarterNotePosition / 4.0);
    t.cycleStartQuarterNotes = 0.0;
    t.cycleEndQuarterNotes = 16.0;
    t.timeSignatureNumerator = 4;
    t.timeSignatureDenominator = 4;
    t.smpteOffset = 0;
    t.smpteFrameRate = vst24::smpte25fps;
    t.samplesToNextClock = 0;
    using namespace vst24::timeFlag;
    // Every validity flag is set, SMPTE included, so a module may read any field of the struct.
    t.flags = transportChanged | playing | nanosecondsValid | quarterNotesValid | tempoValid | barsValid | cycleValid
            | timeSignatureValid | smpteValid | clockValid;
    return t;
}

// Blocks processed with the host's time info placed so that its 88 bytes end where an
// unreadable page starts, some of them bypassed by the host, with the idle calls of a host
// that shows no editor in between.
void checkProcessing (const Vst2Instance& instance, std::ostream& out)
{
    // The page outlives everything below in this function; placement new puts the time info where
    // its last byte is the last readable one.
    const BytesBeforeGuardPage page (sizeof (vst24::TimeInfo));
    if (! check (page.data() != nullptr, "time info placed before an unreadable page"))
        return;
    auto* timeInfo = new (page.data()) vst24::TimeInfo (playingAt (0.0));
    // From here the recording host's audioMasterGetTime answers with this pointer; it is rewritten
    // in place each block, so the address a module is handed stays the same.
    recordinghost::setTimeInfo (timeInfo);

    auto& effect = instance.get();
    constexpr int blockSize = 512, numBlocks = 16;
    std::vector<std::vector<float>> inputs, outputs;
    for (int ch = 0; ch < effect.numInputs; ++ch)
        inputs.push_back (hostreport::testSignal (ch % 2, blockSize));
    outputs.assign ((size_t) effect.numOutputs, std::vector<float> (blockSize));
    std::vector<float*> in, outPointers;
    for (auto& c : inputs) in.push_back (c.data());
    for (auto& c : outputs) outPointers.push_back (c.data());

    // Back to the module's own arrangement, since checkArrangements left whichever one it accepted
    // last.
    instance.setChannels (effect.numInputs, effect.numOutputs);
    instance.resume (44100.0, blockSize);
    {
        const CrashNamesCheck crash ("processReplacing with the host's 88-byte time info ending where an unreadable page starts, SMPTE valid");
        for (int block = 0; block < numBlocks; ++block)
        {
            // Bypass goes on at block 8 and off at block 12, so blocks 8 to 11, numBlocks / 4 = 4
            // of them, run bypassed.
            if (block == numBlocks / 2 || block == numBlocks * 3 / 4)
                instance.setBypassed (block == numBlocks / 2);
            *timeInfo = playingAt ((double) (block * blockSize));
            effect.processReplacing (&effect, in.data(), outPointers.data(), blockSize);
            // Idle is sent after each block although no editor is open.
            instance.dispatch (vst24::op::editorIdle);
        }
    }
    instance.suspend();
    // Cleared before the page goes at the end of the function, so later time requests answer none
    // and never point into the released page.
    recordinghost::setTimeInfo (nullptr);
    out << "processing with the host's time info ending where an unreadable page starts: " << numBlocks << " blocks, "
        << numBlocks / 4 << " of them bypassed\n";
}

void checkHostOpcodes (std::ostream& out)
{
    // takeSentOpcodes empties the record as it reads it; the set lists each opcode once, in
    // ascending order.
    const auto sent = recordinghost::takeSentOpcodes();
    out << "host opcodes sent:";
    for (const auto opcode : sent)
    {
        out << " " << opcode;
        // An opcode fails when it is negative or above 49.
        check (opcode >= 0 && opcode <= vst24::hostOp::last,
               "host opcode " + numberText (opcode) + " sent by the module: expected a VST 2.4 host opcode (0 to " + numberText (vst24::hostOp::last) + ")");
    }
    out << "\n";
}
} // namespace

bool examineConformance (const std::string& path, std::ostream& report)
{
    // Discards whatever earlier modules sent, so this module's record starts empty.
    recordinghost::takeSentOpcodes();
    {
        // In this block the instance is destroyed before the module, in reverse order of
        // declaration, so effClose is sent while the module is still loaded, and both are gone
        // before the opcodes are read.
        const ModuleLoader module (path);
        if (! check (module.isLoaded(), "load " + path + ": " + module.error()))
            return false;
        const auto entry = (Vst2Instance::EntryPoint) module.symbol ("VSTPluginMain");
        if (! check (entry != nullptr, "VSTPluginMain exported"))
            return false;

        // recordinghost::answer takes the place of the default answers, so each opcode is recorded
        // and the time info can be given.
        const Vst2Instance instance (entry, recordinghost::answer);
        if (! check (instance.isOpen(), "effect created"))
            return false;
        checkAnswers (instance, report);
        checkArrangements (instance, report);
        checkProcessing (instance, report);
    }
    checkHostOpcodes (report);
    return true;
}
