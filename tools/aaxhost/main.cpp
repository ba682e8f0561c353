// An AAX host for the project's tests: loads each bundle in turn through the plug-in layer's
// entry points, prints the effect description, checks every variant's audio, the parameters and
// the state chunks, closes every instance and checks that the module may be unloaded; or, in
// editor mode, checks each effect's editor in turn in one window of its own (see AaxEditorMode.h).
//
//   kwo-aax-host <bundle.aaxplugin> [--expect <file>] [<bundle.aaxplugin> [--expect <file>]]...
//   kwo-aax-host <bundle.aaxplugin>... --editor <picture folder> [--editor-cycles <n>] [--steady-tone <seconds>]
//
// With --expect, the bundle's printed report must equal the file's text. In editor mode the
// pictures of every bundle go to the one folder, named after its product. With several bundles,
// each one's part of the output starts with a line "plug-in: <path>". Exit status 0 when every
// check of every bundle passed.

#include "AaxBundle.h"
#include "AaxEditorMode.h"
#include "HostReport.h"
#include "HostedInstance.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using hostreport::check;

// The code's printable characters (a leading zero byte dropped) and its value.
std::string codeText (uint32_t code)
{
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8)
        if (const auto c = (char) ((code >> shift) & 0xff); c != 0)
            s += c;
    char hex[16];
    std::snprintf (hex, sizeof (hex), " (0x%08X)", code);
    return s + hex;
}

std::string hexText (uint64_t value)
{
    char hex[24];
    std::snprintf (hex, sizeof (hex), "0x%08llX", (unsigned long long) value);
    return hex;
}

std::string quotedList (const char* const* texts, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += (i > 0 ? ", \"" : "\"") + std::string (texts[i]) + "\"";
    return s;
}

enum class Buffers
{
    separate,
    inPlace
};

// Runs a few blocks through an initialised instance: every output with an input carries it, and
// a single input is on every output as well.
bool passesAudio (const HostedInstance& instance, const KwoAaxVariant& variant, Buffers buffers)
{
    constexpr int blockSize = 512;
    bool ok = true;
    for (int block = 0; block < 4; ++block)
    {
        std::vector<std::vector<float>> inputs, outputs;
        for (int ch = 0; ch < variant.numInputs; ++ch)
            inputs.push_back (hostreport::testSignal (ch, blockSize));
        // clang-format off
        for (int ch = 0; ch < variant.numOutputs; ++ch)
            outputs.push_back (buffers == Buffers::inPlace && ch < variant.numInputs ? inputs[(size_t) ch]
                                                                                       : std::vector<float> ((size_t) blockSize, 9.0f));
        // clang-format on
        const auto expected = inputs;

        if (buffers == Buffers::inPlace)
            instance.process (outputs, outputs);
        else
            instance.process (inputs, outputs);

        for (int ch = 0; ch < variant.numOutputs; ++ch)
            ok = ok && outputs[(size_t) ch] == expected[(size_t) (variant.numInputs == 1 ? 0 : ch)];
    }
    return ok;
}

void reportVariant (const KwoAaxInterface& factory, const KwoAaxVariant& variant, std::ostream& out)
{
    const auto name = codeText (variant.plugInId) + ", " + std::to_string (variant.numInputs) + " in, "
                    + std::to_string (variant.numOutputs) + " out";
    out << "variant " << name << ":";

    const HostedInstance instance (factory, variant);
    if (! check (instance.isOpen(), "instance of variant " + name))
    {
        out << " NOT INSTANTIATED\n";
        return;
    }
    check (factory.initialise (instance.get(), 44100.0, 512) == KWO_AAX_OK, "initialise " + name);

    const struct
    {
        const char* label;
        Buffers buffers;
        bool bypassed;
    } runs[] = { { "separate buffers", Buffers::separate, false },
                 { "in place", Buffers::inPlace, false },
                 { "bypassed", Buffers::separate, true },
                 { "bypassed in place", Buffers::inPlace, true } };

    for (const auto& run : runs)
    {
        factory.setBypassed (instance.get(), run.bypassed ? 1 : 0);
        const bool ok = check (passesAudio (instance, variant, run.buffers), std::string (run.label) + " audio of " + name);
        out << " " << run.label << (ok ? " pass audio;" : " ALTER AUDIO;");
    }
    out << "\n";
}

void reportParameters (const HostedInstance& instance, std::ostream& out)
{
    const auto& calls = instance.calls();
    const int numParameters = calls.getNumParameters (instance.get());
    out << "parameters: " << numParameters << "\n";

    for (int p = 0; p < numParameters; ++p)
    {
        out << "parameter " << p << ": \"" << instance.parameterName (p) << "\"";
        const double initial = calls.getParameter (instance.get(), p);
        for (const double v : { 0.0, 0.25, 0.5, 0.7504, 1.0, 1.5, -0.5 })
        {
            calls.setParameter (instance.get(), p, v);
            const double limited = v < 0 ? 0 : (v > 1 ? 1 : v);
            check (calls.getParameter (instance.get(), p) == (double) (float) limited, "parameter " + std::to_string (p) + " holds the value written");

            char expected[32];
            std::snprintf (expected, sizeof (expected), "%.3f", limited);
            const auto display = instance.parameterDisplay (p);
            check (display == expected, "parameter " + std::to_string (p) + " shows " + expected);
            out << " " << v << "=\"" << display << "\"";
        }
        calls.setParameter (instance.get(), p, initial);
        out << "\n";
    }
}

// Every chunk of one instance restores every parameter in a fresh one.
void reportChunks (const KwoAaxInterface& factory, const KwoAaxVariant& variant, std::ostream& out)
{
    const HostedInstance source (factory, variant);
    const int numParameters = factory.getNumParameters (source.get());
    const double values[] = { 1.0, 0.5, 0.25 };
    for (int p = 0; p < numParameters; ++p)
        factory.setParameter (source.get(), p, values[p % 3]);

    const int numChunks = factory.getNumChunks (source.get());
    out << "chunks: " << numChunks << "\n";
    for (int c = 0; c < numChunks; ++c)
    {
        const auto id = factory.getChunkId (source.get(), c);
        const auto chunk = source.getChunk (id);
        out << "chunk " << codeText (id) << ": " << chunk.size() << " bytes";
        if (id == KWO_AAX_STATE_CHUNK_ID && chunk.size() > 9)
            out << ", state " << std::string (chunk.begin() + 8, chunk.end() - 1);

        const HostedInstance target (factory, variant);
        check (target.setChunk (id, chunk), "chunk " + codeText (id) + " accepted");
        bool restored = true;
        for (int p = 0; p < numParameters; ++p)
            restored = restored && factory.getParameter (target.get(), p) == factory.getParameter (source.get(), p);
        check (restored, "chunk " + codeText (id) + " restores every parameter");
        out << (restored ? ", restores every parameter\n" : ", DOES NOT RESTORE THE PARAMETERS\n");
    }
}

void reportBundle (const AaxBundle& bundle, std::ostream& out)
{
    check (bundle.startup() == KWO_AAX_OK, "ACFStartup");

    uint64_t sdkVersion = 0;
    check (bundle.getSdkVersion (&sdkVersion) == KWO_AAX_OK, "ACFGetSDKVersion");

    const KwoAaxEffectDescription* d = nullptr;
    if (! check (bundle.registerPlugin (&d) == KWO_AAX_OK && d != nullptr, "ACFRegisterPlugin"))
        return;

    out << "interface version: " << sdkVersion << "\n"
        << "effect identifier: " << d->effectIdentifier << "\n"
        << "effect names: " << quotedList (d->effectNames, d->numEffectNames) << "\n"
        << "package names: " << quotedList (d->packageNames, d->numPackageNames) << "\n"
        << "manufacturer name: \"" << d->manufacturerName << "\"\n"
        << "manufacturer id: " << codeText (d->manufacturerId) << "\n"
        << "product id: " << codeText (d->productId) << "\n"
        << "package version: " << hexText (d->packageVersion) << "\n"
        << "variants: " << d->numVariants << "\n";

    const KwoAaxInterface* factory = nullptr;
    if (! check (bundle.getClassFactory (&factory) == KWO_AAX_OK && factory != nullptr, "ACFGetClassFactory"))
        return;

    std::vector<KwoAaxVariant> variants ((size_t) d->numVariants);
    for (int i = 0; i < d->numVariants; ++i)
    {
        check (bundle.registerComponent (i, &variants[(size_t) i]) == KWO_AAX_OK, "ACFRegisterComponent " + std::to_string (i));
        reportVariant (*factory, variants[(size_t) i], out);
    }
    if (variants.empty())
        return;

    {
        const HostedInstance instance (*factory, variants.front());
        reportParameters (instance, out);
        check (bundle.canUnloadNow() == KWO_AAX_BUSY, "ACFCanUnloadNow refuses while an instance lives");
        check (bundle.shutdown() == KWO_AAX_BUSY, "ACFShutdown refuses while an instance lives");
    }
    reportChunks (*factory, variants.front(), out);

    check (bundle.canUnloadNow() == KWO_AAX_OK, "ACFCanUnloadNow once every instance is closed");
    check (bundle.shutdown() == KWO_AAX_OK, "ACFShutdown");
}

// Writes the bundle's report; false when its module could not be loaded.
bool examineBundle (const std::string& path, std::ostream& report)
{
    const AaxBundle bundle (path);
    if (! check (bundle.isLoaded(), "load " + path + ": " + bundle.error()))
        return false;

    reportBundle (bundle, report);
    return true;
}
} // namespace

int main (int argc, char** argv)
{
    return hostreport::runHost (argc, argv, runAaxEditorMode, examineBundle);
}
