#pragma once

#include "PluginModules.h"

#include <memory>
#include <vector>

// One deliverable loaded into this process and opened the way a host opens it, in either plug-in
// format: the module stays loaded while the object lives and is unloaded when it goes.
class HostedPlugin
{
public:
    // The instance runs channel configuration `configuration` (counted modulo the product's
    // number of configurations, in the order the module offers them).
    static std::unique_ptr<HostedPlugin> openVst2 (const PluginModule& module, int configuration);
    static std::unique_ptr<HostedPlugin> openAax (const PluginModule& bundle, int configuration);

    virtual ~HostedPlugin() = default;

    // Empty when the module loaded and an instance opened; what went wrong otherwise.
    virtual std::string openError() const = 0;

    virtual int numParameters() const = 0;
    virtual float getParameter (int index) const = 0;
    virtual void setParameter (int index, float value) = 0;
    // The processor's state block as the host saves it.
    virtual std::vector<char> state() const = 0;

    // Runs a few blocks of two tones through the instance, as a host starting, playing and
    // stopping; false when an output did not carry its input.
    virtual bool play() = 0;

    // Closes the instance and shuts the module's runtime down; false when the module refused.
    virtual bool close() = 0;
};
