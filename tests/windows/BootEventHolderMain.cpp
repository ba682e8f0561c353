// Holds Wine's boot event open, and set, for as long as it runs, so that every program started
// later from outside Wine finds its prefix booted and starts at once.
//
// Wine drops the event when the last process holding it ends, and a program started from outside
// Wine that finds no event boots the prefix again and waits for that, up to 5 minutes. Under
// QEMU the services that hold the event can crash; tools/windows/test32.sh starts this program
// once the prefix is set up, and the end of the Wine server ends it.

#include <windows.h>
#include <winternl.h>

#include <cstdio>

extern "C" NTSTATUS NTAPI NtCreateEvent (PHANDLE event, ACCESS_MASK access, POBJECT_ATTRIBUTES attributes,
                                         int eventType, BOOLEAN initialState);

int main()
{
    UNICODE_STRING name;
    RtlInitUnicodeString (&name, L"\\KernelObjects\\__wineboot_event");
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes (&attributes, &name, OBJ_OPENIF, nullptr, nullptr);

    constexpr int notificationEvent = 0;
    HANDLE event = nullptr;
    if (! NT_SUCCESS (NtCreateEvent (&event, EVENT_ALL_ACCESS, &attributes, notificationEvent, TRUE)) || ! SetEvent (event))
    {
        std::fprintf (stderr, "cannot hold the boot event\n");
        return 1;
    }
    std::puts ("holding the boot event");
    std::fflush (stdout);
    Sleep (INFINITE);
}
