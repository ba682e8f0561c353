# cmake -DNM=<nm> -DMODULE=<module> -P CheckExports.cmake
# Fails unless the module exports exactly the seven ACF entry points.
execute_process(COMMAND "${NM}" -D --defined-only "${MODULE}" OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${MODULE}")
endif()

string(REGEX MATCHALL "[^ \n]+\n" lines "${symbols}")
set(exported "")
foreach(line IN LISTS lines)
    string(STRIP "${line}" name)
    list(APPEND exported "${name}")
endforeach()
list(SORT exported)

set(expected ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin ACFShutdown ACFStartup)
if(NOT exported STREQUAL expected)
    message(FATAL_ERROR "exports of ${MODULE}:\n  ${exported}\nexpected:\n  ${expected}")
endif()
