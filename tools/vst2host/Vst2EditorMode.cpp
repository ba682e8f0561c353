/*
 * Runs editor mode for VST2 modules. For each path, the callback handed to runEditorMode loads the
 * module, opens an instance with the default test host answers, reports its name and whether it
 * flags an editor, sets its own channel counts and resumes it. It then hands runEditor a
 * Vst2Editor together with lambdas for processing and bypassing, and checks that an editor opened
 * exactly when effFlagsHasEditor is set.
 */
#include "Vst2EditorMode.h"

#include "EditorCheck.h"
#include "ModuleLoader.h"
#include "Vst2Instance.h"

namespace
{
using hostreport::check;

// The editor calls of VST2, as hosts make them: the rectangle first, then the window.
class Vst2Editor : public editorhost::HostedEditor
{
public:
    explicit Vst2Editor (const Vst2Instance& i) : instance (i) {}

    bool open (void* parentWindow, int& width, int& height) override
    {
        vst24::Rect* rect = nullptr;
        // The module answers by pointing rect at its own rectangle; a zero answer or no rectangle
        // counts as no editor, and effEditOpen is never sent. A rectangle with top 0, left 0,
        // bottom 300 and right 400 gives 400 by 300.
        if (instance.dispatch (vst24::op::editorRect, 0, 0, &rect) == 0 || rect == nullptr)
            return false;
        width = rect->right - rect->left;
        height = rect->bottom - rect->top;
        return instance.dispatch (vst24::op::editorOpen, 0, 0, parentWindow) != 0;
    }

    void idle() override { instance.dispatch (vst24::op::editorIdle); }
    void close() override { instance.dispatch (vst24::op::editorClose); }

private:
    const Vst2Instance& instance;
};
} // namespace

int runVst2EditorMode (const hostreport::Arguments& arguments)
{
    return editorhost::runEditorMode (arguments, [&arguments] (editorhost::HostWindow& window, const std::string& path, std::ostream& report) {
        const ModuleLoader module (path);
        if (! check (module.isLoaded(), "load " + path + ": " + module.error()))
            return false;

        const Vst2Instance instance ((Vst2Instance::EntryPoint) module.symbol ("VSTPluginMain"));
        if (! check (instance.isOpen(), "effect created"))
            return false;

        auto& effect = instance.get();
        const auto name = instance.text (vst24::op::effectName);
        const bool flagged = (effect.flags & vst24::effectFlag::hasEditor) != 0;
        report << "name: " << name << "\n"
               << "effFlagsHasEditor: " << (flagged ? "set" : "clear") << "\n";

        check (instance.setChannels (effect.numInputs, effect.numOutputs), "channels accepted");
        instance.resume (editorhost::OverSignal::sampleRate, editorhost::HostAudioThread::blockSize);

        Vst2Editor editor (instance);
        // const_cast because processReplacing takes float**, not float* const*.
        const auto process = [&effect] (float* const* inputs, float* const* outputs, int numSamples) {
            effect.processReplacing (&effect, const_cast<float**> (inputs), const_cast<float**> (outputs), numSamples);
        };
        const auto setBypassed = [&instance] (bool bypassed) { instance.setBypassed (bypassed); };
        const bool opened = editorhost::runEditor (editor, window, process, setBypassed, effect.numInputs, effect.numOutputs,
                                                   { name, arguments.editorFolder, arguments.editorCycles, arguments.steadyToneSeconds }, report);
        check (opened == flagged, "effFlagsHasEditor tells whether there is an editor");

        // Suspended after runEditor returns, whether or not an editor opened.
        instance.suspend();
        return true;
    });
}
