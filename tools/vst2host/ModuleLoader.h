#pragma once

#include <string>

// Loads a plug-in module and finds its exported functions: dlopen with RTLD_LOCAL on POSIX,
// LoadLibrary on Windows, so that two modules never share each other's symbols.
class ModuleLoader
{
public:
    explicit ModuleLoader (const std::string& path);
    ~ModuleLoader();

    ModuleLoader (const ModuleLoader&) = delete;
    ModuleLoader& operator= (const ModuleLoader&) = delete;

    bool isLoaded() const { return handle != nullptr; }
    const std::string& error() const { return lastError; }
    void* symbol (const char* name) const;

private:
    void* handle = nullptr;
    std::string lastError;
};
