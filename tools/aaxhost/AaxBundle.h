#pragma once

#include "KwoAax.h"
#include "ModuleLoader.h"

#include <string>

// An AAX bundle's module, loaded on its own (RTLD_LOCAL), with its seven entry points.
class AaxBundle
{
public:
    // The bundle folder "<Product>.aaxplugin"; its module is <Product> in the platform's
    // binary folder inside it.
    explicit AaxBundle (const std::string& bundlePath);

    // True when the module loaded and exports every entry point.
    bool isLoaded() const { return startup != nullptr && getSdkVersion != nullptr && registerPlugin != nullptr
                                && registerComponent != nullptr && getClassFactory != nullptr
                                && canUnloadNow != nullptr && shutdown != nullptr; }
    std::string error() const;

    static std::string modulePath (const std::string& bundlePath);

    KwoAaxStartupFunction startup = nullptr;
    KwoAaxGetSdkVersionFunction getSdkVersion = nullptr;
    KwoAaxRegisterPluginFunction registerPlugin = nullptr;
    KwoAaxRegisterComponentFunction registerComponent = nullptr;
    KwoAaxGetClassFactoryFunction getClassFactory = nullptr;
    KwoAaxCanUnloadNowFunction canUnloadNow = nullptr;
    KwoAaxShutdownFunction shutdown = nullptr;

private:
    ModuleLoader module;
};
