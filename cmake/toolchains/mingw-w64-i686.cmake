# 32-bit Windows: the deliverables' architecture.
set(KWO_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake")
# SSE2 arithmetic instead of the x87 unit: doubles rounded as doubles (x87 keeps 80-bit
# intermediates), so the 32-bit modules meter bit for bit as every other build, and the meters'
# lane pairs run as SSE2. Every CPU that runs current 32-bit Windows has SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
