/*
 * Loads the module at a path derived from the bundle folder and looks up its seven ACF entry
 * points by name. isLoaded needs all of them, and error tells a failed load apart from a missing
 * symbol.
 */
#include "AaxBundle.h"

AaxBundle::AaxBundle (const std::string& bundlePath)
    : module (modulePath (bundlePath))
{
    startup = (KwoAaxStartupFunction) module.symbol ("ACFStartup");
    getSdkVersion = (KwoAaxGetSdkVersionFunction) module.symbol ("ACFGetSDKVersion");
    registerPlugin = (KwoAaxRegisterPluginFunction) module.symbol ("ACFRegisterPlugin");
    registerComponent = (KwoAaxRegisterComponentFunction) module.symbol ("ACFRegisterComponent");
    getClassFactory = (KwoAaxGetClassFactoryFunction) module.symbol ("ACFGetClassFactory");
    canUnloadNow = (KwoAaxCanUnloadNowFunction) module.symbol ("ACFCanUnloadNow");
    shutdown = (KwoAaxShutdownFunction) module.symbol ("ACFShutdown");
}

std::string AaxBundle::error() const
{
    // Called after isLoaded failed: a loaded module means a symbol was missing, otherwise the
    // loader's message applies.
    return module.isLoaded() ? "an ACF entry point is missing" : module.error();
}

std::string AaxBundle::modulePath (const std::string& bundlePath)
{
    auto bundle = bundlePath;
    // Trailing separators are stripped, but a lone "/" is kept.
    while (bundle.size() > 1 && (bundle.back() == '/' || bundle.back() == '\\'))
        bundle.pop_back();

    // With no separator, npos + 1 wraps to 0, so the whole text is the name.
    auto name = bundle.substr (bundle.find_last_of ("/\\") + 1);
    const std::string extension = ".aaxplugin";
    // "Meter.aaxplugin" becomes "Meter"; a bare ".aaxplugin" is kept as it is.
    if (name.size() > extension.size() && name.compare (name.size() - extension.size(), extension.size(), extension) == 0)
        name.resize (name.size() - extension.size());

    return bundle + "/" KWO_AAX_BUNDLE_BINARY_DIR "/" + name + KWO_AAX_MODULE_SUFFIX;
}
