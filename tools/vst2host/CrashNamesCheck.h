#pragma once

#include <string>

// While one lives, a crash of the process (a fault in a module under test) first prints the line
// "FAILED: <the check>: the module crashed (<signal or exception>)" on stderr; the process then
// ends as the crash would have ended it. Signal handlers on POSIX, the unhandled exception
// filter on Windows. One at a time.
class CrashNamesCheck
{
public:
    explicit CrashNamesCheck (const std::string& check);
    ~CrashNamesCheck();

    CrashNamesCheck (const CrashNamesCheck&) = delete;
    CrashNamesCheck& operator= (const CrashNamesCheck&) = delete;
};
