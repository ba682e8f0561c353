// A host that writes a parameter's value again (automation replayed every block does) changes
// nothing in either plug-in format, while the editor's own write of the same value still acts:
// shown with the stereo VU product's "Hold", whose every write restarts the Infinity maxima.
// AAX runs through the plug-in layer compiled into this test, VST2 through JUCE's wrapper in a
// test copy of the product's module.

#include "AaxInstance.h"
#include "KwoAax.h"
#include "KwoMarlisAudioProcessor.h"
#include "ModuleLoader.h"
#include "TempRegistry.h"
#include "Vst2Instance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
constexpr int holdIndex = 1;
constexpr double restarted = -0.05; // the maxima's value right after a restart
constexpr double marker = 0.375;    // maxima a display has raised

// One instance of the product in one format, written as a host and as the editor writes.
struct Format
{
    std::string name;
    std::function<void (int index, float value)> hostWrite, editorWrite;
    std::function<double()> holdMaximum;
    std::function<void (double)> setHoldMaxima;
};

class AaxFormat
{
public:
    AaxFormat()
    {
        EXPECT_EQ (ACFStartup(), KWO_AAX_OK);
        EXPECT_EQ (ACFGetClassFactory (&factory), KWO_AAX_OK);
        KwoAaxVariant stereo {};
        EXPECT_EQ (ACFRegisterComponent (0, &stereo), KWO_AAX_OK);
        handle = factory->create (stereo.plugInId);
    }

    ~AaxFormat()
    {
        factory->destroy (handle);
        EXPECT_EQ (ACFShutdown(), KWO_AAX_OK);
    }

    Format format()
    {
        auto& p = dynamic_cast<marlis::KwoMarlisAudioProcessor&> (reinterpret_cast<kwo::aax::Instance*> (handle)->getProcessor());
        return { "AAX",
                 [this] (int index, float value) { factory->setParameter (handle, index, value); },
                 [&p] (int index, float value) {
                     KWO_BEGIN_LEGACY_API
                     p.setParameterNotifyingHost (index, value);
                     KWO_END_LEGACY_API
                 },
                 [&p] { return p.holdMaxL; },
                 [&p] (double v) { p.holdMaxL = p.holdMaxR = v; } };
    }

private:
    const KwoAaxInterface* factory = nullptr;
    KwoAaxInstance* handle = nullptr;
};

class Vst2Format
{
public:
    Vst2Format() : module (KWO_OBSERVED_MARLIS_VST2), instance ((Vst2Instance::EntryPoint) module.symbol ("VSTPluginMain")) {}

    Format format()
    {
        using EditorWrite = void (*) (int, float);
        using HoldMaximum = double (*)();
        using SetHoldMaxima = void (*) (double);
        auto& effect = instance.get();
        return { "VST2",
                 [&effect] (int index, float value) { effect.setParameter (&effect, index, value); },
                 (EditorWrite) module.symbol ("kwoObservedEditorWrite"),
                 (HoldMaximum) module.symbol ("kwoObservedHoldMaximum"),
                 (SetHoldMaxima) module.symbol ("kwoObservedSetHoldMaxima") };
    }

private:
    ModuleLoader module;
    Vst2Instance instance;
};

enum class Writer
{
    host,
    editor
};

struct Write
{
    const char* what;
    Writer writer;
    float value;
    bool restartsTheMaxima;
};

const Write writes[] = {
    { "host writes Infinity", Writer::host, 0.5f, true },
    { "host writes Infinity again", Writer::host, 0.5f, false },
    { "host writes Infinity a third time", Writer::host, 0.5f, false },
    { "editor writes Infinity again", Writer::editor, 0.5f, true },
    { "host writes On", Writer::host, 1.0f, true },
    { "host writes On again", Writer::host, 1.0f, false },
    { "editor writes On again", Writer::editor, 1.0f, true },
    { "host writes Infinity", Writer::host, 0.5f, true },
};

void expectWrites (const Format& format)
{
    for (const auto& write : writes)
    {
        format.setHoldMaxima (marker);
        (write.writer == Writer::host ? format.hostWrite : format.editorWrite) (holdIndex, write.value);
        EXPECT_EQ (format.holdMaximum(), write.restartsTheMaxima ? restarted : marker) << format.name << ": " << write.what;
    }
}
} // namespace

TEST (RepeatedHostWrites, OfHoldChangeNothingInEitherFormatWhileTheEditorsWritesRestartTheMaxima)
{
    TempRegistry registry;
    {
        AaxFormat aax;
        expectWrites (aax.format());
    }
    {
        Vst2Format vst2;
        expectWrites (vst2.format());
    }
}
