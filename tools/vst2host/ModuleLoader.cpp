/*
 * Wraps the platform's library loader. The constructor loads the module and records the error text
 * when loading fails. symbol looks a name up only in a loaded module and returns null otherwise,
 * and the destructor unloads the module.
 */
#include "ModuleLoader.h"

#ifdef _WIN32
#include <windows.h>

ModuleLoader::ModuleLoader (const std::string& path)
    : handle ((void*) LoadLibraryA (path.c_str()))
{
    if (handle == nullptr)
        lastError = "LoadLibrary failed with error " + std::to_string (GetLastError());
}

ModuleLoader::~ModuleLoader()
{
    if (handle != nullptr)
        FreeLibrary ((HMODULE) handle);
}

void* ModuleLoader::symbol (const char* name) const
{
    return handle != nullptr ? (void*) GetProcAddress ((HMODULE) handle, name) : nullptr;
}
#else
#include <dlfcn.h>

ModuleLoader::ModuleLoader (const std::string& path)
    : handle (dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle == nullptr)
        lastError = dlerror();
}

ModuleLoader::~ModuleLoader()
{
    if (handle != nullptr)
        dlclose (handle);
}

void* ModuleLoader::symbol (const char* name) const
{
    return handle != nullptr ? dlsym (handle, name) : nullptr;
}
#endif
