# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread model,
# for std::thread and std::mutex). Tests run under Wine: see cmake/wine-run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LUNACRON_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${LUNACRON_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUNACRON_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LUNACRON_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LUNACRON_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wide-character Win32 throughout; one self-contained executable with no DLL but the system's.
add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
# Only what the program uses goes into the executable.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--gc-sections")
