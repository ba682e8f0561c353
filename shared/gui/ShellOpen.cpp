#include "ShellOpen.h"

#if ! JUCE_WINDOWS
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kwo
{
#if JUCE_WINDOWS
void openWithShell (const juce::File& document)
{
    document.startAsProcess();
}
#else
void openWithShell (const juce::File& document)
{
    if (! document.exists())
        return;

    // JUCE's own opener builds a shell command line from the path, where quotes or "$(...)" in
    // a path would be run, and executes a path marked executable instead of opening it.
    const juce::String path = document.getFullPathName();
    const char* const argv[] = { "xdg-open", path.toRawUTF8(), nullptr };

    // Started through a short-lived child, so the opener is adopted by init and the host is not
    // left with a child to reap.
    const pid_t child = fork();
    if (child == 0)
    {
        setsid();
        if (fork() == 0)
        {
            execvp (argv[0], const_cast<char* const*> (argv));
            _exit (127);
        }
        _exit (0);
    }
    if (child > 0)
        waitpid (child, nullptr, 0);
}
#endif
} // namespace kwo
