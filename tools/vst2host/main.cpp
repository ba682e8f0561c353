// A VST2 host for the project's tests: loads each module in turn, prints its identity and checks
// the pass-through of every channel configuration, processed and bypassed, and the state chunk
// round trip; or, in editor mode, checks each module's editor in turn in one window of its own
// (see Vst2EditorMode.h).
//
//   kwo-vst2-host <module> [--expect <file>] [<module> [--expect <file>]]...
//   kwo-vst2-host <module>... --editor <picture folder> [--editor-cycles <n>] [--steady-tone <seconds>]
//
// With --expect, the module's printed report must equal the file's text. In editor mode the
// pictures of every module go to the one folder, named after its product. With several modules,
// each one's part of the output starts with a line "plug-in: <path>". Exit status 0 when every
// check of every module passed.

#include "HostReport.h"
#include "ModuleLoader.h"
#include "Vst2EditorMode.h"
#include "Vst2Instance.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using hostreport::check;
using hostreport::testSignal;

std::string fourCharacters (int code)
{
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8)
        s += (char) ((code >> shift) & 0xff);
    return s;
}

std::string numberText (float v)
{
    char buffer[32];
    std::snprintf (buffer, sizeof (buffer), "%g", (double) v);
    return buffer;
}

// Runs a few blocks through one channel configuration, processed or bypassed by the host;
// returns what the outputs should carry (input i on output i, a single input on both outputs)
// compared with what they carry.
bool passesThrough (const Vst2Instance& instance, int numInputs, int numOutputs, bool bypassed)
{
    constexpr int blockSize = 512;
    instance.resume (44100.0, blockSize);
    instance.setBypassed (bypassed);

    bool ok = true;
    for (int block = 0; block < 4; ++block)
    {
        std::vector<std::vector<float>> inputs, outputs;
        for (int ch = 0; ch < numInputs; ++ch)
            inputs.push_back (testSignal (ch, blockSize));
        for (int ch = 0; ch < numOutputs; ++ch)
            outputs.emplace_back ((size_t) blockSize, 9.0f);

        std::vector<float*> in, out;
        for (auto& c : inputs) in.push_back (c.data());
        for (auto& c : outputs) out.push_back (c.data());

        instance.get().processReplacing (&instance.get(), in.data(), out.data(), blockSize);
        instance.get().processReplacing (&instance.get(), in.data(), out.data(), 0);

        for (int ch = 0; ch < numOutputs; ++ch)
            ok = ok && outputs[(size_t) ch] == inputs[(size_t) (numInputs == 1 ? 0 : ch)];
    }

    instance.setBypassed (false);
    instance.suspend();
    return ok;
}

void reportIdentity (const Vst2Instance& instance, std::ostream& out)
{
    const auto& effect = instance.get();
    out << "name: " << instance.text (vst24::op::effectName) << "\n"
        << "vendor: " << instance.text (vst24::op::vendorName) << "\n"
        << "product: " << instance.text (vst24::op::productName) << "\n"
        << "unique id: " << fourCharacters (effect.uniqueId) << "\n"
        << "effect version: " << effect.version << "\n"
        << "vendor version: " << instance.dispatch (vst24::op::vendorVersion) << "\n"
        << "category: " << instance.dispatch (vst24::op::category) << "\n"
        << "synth: " << ((effect.flags & vst24::effectFlag::isSynth) ? "yes" : "no") << "\n"
        << "midi in: " << (instance.dispatch (vst24::op::canDo, 0, 0, (void*) "receiveVstMidiEvent") > 0 ? "yes" : "no") << "\n"
        << "midi out: " << (instance.dispatch (vst24::op::canDo, 0, 0, (void*) "sendVstMidiEvent") > 0 ? "yes" : "no") << "\n"
        << "inputs: " << effect.numInputs << "\n"
        << "outputs: " << effect.numOutputs << "\n"
        << "parameters: " << effect.numParameters << "\n";

    for (int p = 0; p < effect.numParameters; ++p)
    {
        out << "parameter " << p << ": \"" << instance.text (vst24::op::getParameterName, p) << "\"";
        const float initial = effect.getParameter (const_cast<vst24::Effect*> (&effect), p);
        for (const float v : { 0.0f, 0.24f, 0.25f, 0.49f, 0.5f, 0.74f, 0.75f, 1.0f })
        {
            effect.setParameter (const_cast<vst24::Effect*> (&effect), p, v);
            out << " " << numberText (v) << "=\"" << instance.text (vst24::op::getParameterDisplay, p) << "\"";
        }
        effect.setParameter (const_cast<vst24::Effect*> (&effect), p, initial);
        out << "\n";
    }
}

void reportChannels (const Vst2Instance& instance, std::ostream& out)
{
    const int configurations[][2] = { { 2, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 } };
    for (const auto& c : configurations)
    {
        out << "channels " << c[0] << "-" << c[1] << ": ";
        if (! instance.setChannels (c[0], c[1]))
        {
            out << "refused\n";
            continue;
        }
        const auto name = std::to_string (c[0]) + "-" + std::to_string (c[1]);
        const bool ok = passesThrough (instance, c[0], c[1], false);
        check (ok, "pass-through of " + name);
        const bool bypassedOk = passesThrough (instance, c[0], c[1], true);
        check (bypassedOk, "bypassed pass-through of " + name);
        out << (ok ? "passes audio through" : "ALTERS AUDIO") << "; bypassed "
            << (bypassedOk ? "passes audio through\n" : "ALTERS AUDIO\n");
    }
}

void reportStateRoundTrip (Vst2Instance::EntryPoint entry, std::ostream& out)
{
    const Vst2Instance source (entry), target (entry);
    auto& a = source.get();
    auto& b = target.get();

    const float values[] = { 1.0f, 0.5f, 0.25f };
    for (int p = 0; p < a.numParameters; ++p)
        a.setParameter (&a, p, values[p % 3]);

    const auto chunk = source.getChunk();
    check (chunk.size() > 9, "state chunk");
    if (chunk.size() > 9)
        out << "state: " << std::string (chunk.begin() + 8, chunk.end() - 1) << "\n";

    target.setChunk (chunk);
    for (int p = 0; p < a.numParameters; ++p)
        check (b.getParameter (&b, p) == a.getParameter (&a, p), "parameter " + std::to_string (p) + " restored from the state chunk");
}

// Writes the module's report; false when it could not be examined at all.
bool examineModule (const std::string& path, std::ostream& report)
{
    const ModuleLoader module (path);
    if (! check (module.isLoaded(), "load " + path + ": " + module.error()))
        return false;

    auto entry = (Vst2Instance::EntryPoint) module.symbol ("VSTPluginMain");
    check (module.symbol ("main") != nullptr, "main exported");
    if (! check (entry != nullptr, "VSTPluginMain exported"))
        return false;

    {
        const Vst2Instance instance (entry);
        if (! check (instance.isOpen(), "effect created"))
            return false;

        reportIdentity (instance, report);
        reportChannels (instance, report);
    }
    reportStateRoundTrip (entry, report);
    return true;
}

} // namespace

int main (int argc, char** argv)
{
    return hostreport::runHost (argc, argv, runVst2EditorMode, examineModule);
}
