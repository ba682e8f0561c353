/*
 * Checks one AAX bundle's editor. reportEditor starts the module, checks the SDK version,
 * registers the plug-in, gets the class factory and variant 0, and makes and initialises one
 * instance at the editor host's rate and block size. It then hands an AaxEditor adapter, plus
 * lambdas for processing and bypass, to editorhost::runEditor. runAaxEditorMode gives
 * runEditorMode a per-bundle callback that loads each bundle and returns false when it does not
 * load.
 */
#include "AaxEditorMode.h"

#include "AaxBundle.h"
#include "EditorCheck.h"
#include "HostedInstance.h"

namespace
{
using hostreport::check;

class AaxEditor : public editorhost::HostedEditor
{
public:
    explicit AaxEditor (const HostedInstance& i) : instance (i) {}

    // openEditor returns 0 on failure, and width and height are written only on success.
    bool open (void* parentWindow, int& width, int& height) override
    {
        int32_t w = 0, h = 0;
        if (instance.calls().openEditor (instance.get(), parentWindow, &w, &h) == 0)
            return false;
        width = w;
        height = h;
        return true;
    }

    void idle() override { instance.calls().idle (instance.get()); }
    void close() override { instance.calls().closeEditor (instance.get()); }

private:
    // The adapter holds a reference, so it must not outlive the instance; both live in the same
    // block below.
    const HostedInstance& instance;
};

void reportEditor (const AaxBundle& bundle, editorhost::HostWindow& window, const hostreport::Arguments& arguments, std::ostream& out)
{
    // A failed startup is recorded but does not stop the later steps.
    check (bundle.startup() == KWO_AAX_OK, "ACFStartup");
    uint64_t version = 0;
    const KwoAaxEffectDescription* description = nullptr;
    const KwoAaxInterface* factory = nullptr;
    KwoAaxVariant variant {};
    // The chain stops at the first failed check and returns before any instance exists, without
    // calling shutdown.
    if (! check (bundle.getSdkVersion (&version) == KWO_AAX_OK && version >= 2, "interface version 2 or later, with idle")
        || ! check (bundle.registerPlugin (&description) == KWO_AAX_OK && description != nullptr, "ACFRegisterPlugin")
        || ! check (bundle.getClassFactory (&factory) == KWO_AAX_OK && factory != nullptr, "ACFGetClassFactory")
        || ! check (bundle.registerComponent (0, &variant) == KWO_AAX_OK, "ACFRegisterComponent 0"))
        return;

    // "?" stands in when the description lists no effect names.
    const std::string name = description->numEffectNames > 0 ? description->effectNames[0] : "?";
    out << "effect: " << name << ", " << variant.numInputs << " in, " << variant.numOutputs << " out\n";
    {
        // The block scope destroys the instance before shutdown is called at the end.
        const HostedInstance instance (*factory, variant);
        if (! check (instance.isOpen(), "instance created"))
            return;
        // A failed initialise is recorded, but the editor still runs.
        check (factory->initialise (instance.get(), editorhost::OverSignal::sampleRate, editorhost::HostAudioThread::blockSize) == KWO_AAX_OK,
               "initialise");

        AaxEditor editor (instance);
        const auto process = [&instance] (float* const* inputs, float* const* outputs, int numSamples) {
            // The cast only adds const to the input pointers to match the function table's
            // signature.
            instance.calls().process (instance.get(), const_cast<const float* const*> (inputs), outputs, numSamples);
        };
        const auto setBypassed = [&instance] (bool bypassed) { instance.calls().setBypassed (instance.get(), bypassed ? 1 : 0); };
        editorhost::runEditor (editor, window, process, setBypassed, variant.numInputs, variant.numOutputs,
                               { name, arguments.editorFolder, arguments.editorCycles, arguments.steadyToneSeconds }, out);
    }
    check (bundle.shutdown() == KWO_AAX_OK, "ACFShutdown");
}
} // namespace

int runAaxEditorMode (const hostreport::Arguments& arguments)
{
    return editorhost::runEditorMode (arguments, [&arguments] (editorhost::HostWindow& window, const std::string& path, std::ostream& report) {
        const AaxBundle bundle (path);
        if (! check (bundle.isLoaded(), "load " + path + ": " + bundle.error()))
            return false;
        reportEditor (bundle, window, arguments, report);
        return true;
    });
}
