#include "CrashNamesCheck.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace
{
// Written before the crash, so that the handler only copies bytes out.
char failedLine[512];

void setFailedLine (const std::string& check)
{
    std::snprintf (failedLine, sizeof (failedLine), "FAILED: %s: the module crashed", check.c_str());
}

#ifdef _WIN32
LONG WINAPI reportException (EXCEPTION_POINTERS* exception)
{
    std::fprintf (stderr, "%s (exception 0x%08lx)\n", failedLine, (unsigned long) exception->ExceptionRecord->ExceptionCode);
    std::fflush (stderr);
    // Ends the process with the exception's code, without a debugger.
    return EXCEPTION_EXECUTE_HANDLER;
}

LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
#else
constexpr int crashSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE };

void reportSignal (int signal)
{
    // Only async-signal-safe calls: the line and the signal's number, digit by digit.
    char line[sizeof (failedLine) + 32];
    auto length = std::strlen (failedLine);
    std::memcpy (line, failedLine, length);
    const char middle[] = " (signal ";
    std::memcpy (line + length, middle, sizeof (middle) - 1);
    length += sizeof (middle) - 1;
    if (signal >= 10)
        line[length++] = (char) ('0' + signal / 10);
    line[length++] = (char) ('0' + signal % 10);
    line[length++] = ')';
    line[length++] = '\n';
    [[maybe_unused]] const auto written = write (STDERR_FILENO, line, length);
    // The handler was reset on entry: the faulting instruction, run again, ends the process.
}

struct sigaction previousActions[std::size (crashSignals)];
#endif
} // namespace

CrashNamesCheck::CrashNamesCheck (const std::string& check)
{
    setFailedLine (check);
#ifdef _WIN32
    previousFilter = SetUnhandledExceptionFilter (reportException);
#else
    struct sigaction action = {};
    action.sa_handler = reportSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset (&action.sa_mask);
    for (size_t i = 0; i < std::size (crashSignals); ++i)
        sigaction (crashSignals[i], &action, &previousActions[i]);
#endif
}

CrashNamesCheck::~CrashNamesCheck()
{
#ifdef _WIN32
    SetUnhandledExceptionFilter (previousFilter);
#else
    for (size_t i = 0; i < std::size (crashSignals); ++i)
        sigaction (crashSignals[i], &previousActions[i], nullptr);
#endif
}
