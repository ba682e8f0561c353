/*
 * Opens a built plug-in module in this process the way a host does and drives it through
 * HostedPlugin, with one class per format. Each constructor loads the module and keeps any failure
 * for openError instead of throwing, so the other calls expect openError to have come back empty.
 * play sends fixed tones through the chosen channel layout and checks they come out unchanged.
 * close tears down the instance before the module, and the destructor calls it again, so closing
 * and then destroying is harmless.
 */
#include "HostedPlugin.h"

#include "AaxBundle.h"
#include "HostedInstance.h"
#include "ModuleLoader.h"
#include "Vst2Instance.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace
{
constexpr int blockSize = 256;
constexpr double sampleRate = 48000.0;

std::vector<std::vector<float>> tones (int numChannels)
{
    std::vector<std::vector<float>> channels;
    for (int ch = 0; ch < numChannels; ++ch)
    {
        std::vector<float> c (blockSize);
        for (int k = 0; k < blockSize; ++k)
            c[(size_t) k] = (float) ((0.8 - 0.3 * ch) * std::sin (0.05 * (ch + 1) * k));
        channels.push_back (c);
    }
    return channels;
}

// Input i on output i; a single input on every output.
bool outputsCarryInputs (const std::vector<std::vector<float>>& inputs, const std::vector<std::vector<float>>& outputs)
{
    // Exact float equality, output by output; inputs beyond the output count go unchecked, and an
    // empty output list counts as a match.
    for (size_t ch = 0; ch < outputs.size(); ++ch)
        if (outputs[ch] != inputs[inputs.size() == 1 ? 0 : ch])
            return false;
    return true;
}

constexpr int blocksPerPlay = 4;

class Vst2Plugin : public HostedPlugin
{
public:
    Vst2Plugin (const PluginModule& m, int configuration)
        : module (std::make_unique<ModuleLoader> (m.path))
    {
        // The configurations every product offers; the module's own order does not matter here.
        const std::pair<int, int> configurations[] = { { 2, 2 }, { 1, 2 }, { 1, 1 } };
        // The table is fixed here, so round 4 gives 4 % 3 = 1, which is one input and two outputs.
        std::tie (numIn, numOut) = configurations[configuration % 3];
        // If loading failed, instance stays null; openError checks isLoaded first, so it never
        // dereferences instance in that case.
        if (module->isLoaded())
            instance = std::make_unique<Vst2Instance> ((Vst2Instance::EntryPoint) module->symbol ("VSTPluginMain"));
    }

    ~Vst2Plugin() override { close(); }

    std::string openError() const override
    {
        if (! module->isLoaded())
            return module->error();
        return instance->isOpen() ? std::string() : "the entry point gave no effect";
    }

    int numParameters() const override { return instance->get().numParameters; }
    float getParameter (int index) const override { return instance->get().getParameter (&instance->get(), index); }
    void setParameter (int index, float value) override { instance->get().setParameter (&instance->get(), index, value); }
    std::vector<char> state() const override { return instance->getChunk(); }

    bool play() override
    {
        bool ok = instance->setChannels (numIn, numOut);
        instance->resume (sampleRate, blockSize);
        for (int block = 0; block < blocksPerPlay; ++block)
        {
            auto inputs = tones (numIn);
            // Outputs start at 9.0, which the tones never reach (at most 0.8 in magnitude), so an
            // output the plug-in leaves unwritten fails the comparison.
            std::vector<std::vector<float>> outputs ((size_t) numOut, std::vector<float> (blockSize, 9.0f));
            std::vector<float*> in, out;
            for (auto& c : inputs) in.push_back (c.data());
            for (auto& c : outputs) out.push_back (c.data());
            instance->get().processReplacing (&instance->get(), in.data(), out.data(), blockSize);
            // ok goes last, so every block is still processed after a failure, and a failed
            // setChannels still makes the result false.
            ok = outputsCarryInputs (inputs, outputs) && ok;
        }
        instance->suspend();
        return ok;
    }

    bool close() override
    {
        // The instance goes first, so it is destroyed while its module is still loaded; the
        // destructor's second call only resets pointers that are already null.
        instance.reset();
        module.reset();
        return true;
    }

private:
    std::unique_ptr<ModuleLoader> module;
    std::unique_ptr<Vst2Instance> instance;
    int numIn = 2, numOut = 2;
};

class AaxPlugin : public HostedPlugin
{
public:
    AaxPlugin (const PluginModule& b, int configuration)
        : bundle (std::make_unique<AaxBundle> (b.path))
    {
        // Each failed step returns early and leaves instance null, which openError reports as no
        // instance.
        if (! bundle->isLoaded() || bundle->startup() != KWO_AAX_OK)
            return;
        const KwoAaxEffectDescription* description = nullptr;
        if (bundle->registerPlugin (&description) != KWO_AAX_OK || description == nullptr
            || bundle->getClassFactory (&factory) != KWO_AAX_OK || factory == nullptr)
            return;
        // numVariants > 0 keeps the modulo from dividing by zero; with three variants, round 4
        // registers variant 1.
        if (description->numVariants > 0
            && bundle->registerComponent (configuration % description->numVariants, &variant) == KWO_AAX_OK)
            instance = std::make_unique<HostedInstance> (*factory, variant);
    }

    ~AaxPlugin() override { close(); }

    std::string openError() const override
    {
        if (! bundle->isLoaded())
            return bundle->error();
        return instance != nullptr && instance->isOpen() ? std::string() : "no instance could be made";
    }

    int numParameters() const override { return factory->getNumParameters (instance->get()); }
    float getParameter (int index) const override { return (float) factory->getParameter (instance->get(), index); }
    void setParameter (int index, float value) override { factory->setParameter (instance->get(), index, value); }
    std::vector<char> state() const override { return instance->getChunk (KWO_AAX_STATE_CHUNK_ID); }

    bool play() override
    {
        bool ok = factory->initialise (instance->get(), sampleRate, blockSize) == KWO_AAX_OK;
        for (int block = 0; block < blocksPerPlay; ++block)
        {
            const auto inputs = tones (variant.numInputs);
            std::vector<std::vector<float>> outputs ((size_t) variant.numOutputs, std::vector<float> (blockSize, 9.0f));
            instance->process (inputs, outputs);
            ok = outputsCarryInputs (inputs, outputs) && ok;
        }
        return ok;
    }

    bool close() override
    {
        // A null bundle means close already ran, so the destructor's second call returns true
        // without touching the module.
        if (bundle == nullptr)
            return true;
        instance.reset();
        bool ok = true;
        // Shutdown is tried only when registration got as far as a factory, and && skips it when
        // canUnloadNow refuses; either refusal makes close return false.
        if (factory != nullptr)
            ok = bundle->canUnloadNow() == KWO_AAX_OK && bundle->shutdown() == KWO_AAX_OK;
        bundle.reset();
        return ok;
    }

private:
    std::unique_ptr<AaxBundle> bundle;
    const KwoAaxInterface* factory = nullptr;
    KwoAaxVariant variant {};
    std::unique_ptr<HostedInstance> instance;
};
} // namespace

std::unique_ptr<HostedPlugin> HostedPlugin::openVst2 (const PluginModule& module, int configuration)
{
    return std::make_unique<Vst2Plugin> (module, configuration);
}

std::unique_ptr<HostedPlugin> HostedPlugin::openAax (const PluginModule& bundle, int configuration)
{
    return std::make_unique<AaxPlugin> (bundle, configuration);
}
