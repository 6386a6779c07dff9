# Cross-builds for 64-bit ARM Linux with the host's clang, against Debian's multiarch libraries
# (the arm64 packages that scripts/setup.sh installs beside the host's own). The programs run
# under qemu-user, which is also how the test discovery lists their tests at build time.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

# Multiarch keeps every architecture's libraries under one root, each in its own folder:
# CMAKE_LIBRARY_ARCHITECTURE points the searches at arm64's, and pkg-config looks only there.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

find_program(QUORBEL_QEMU NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORBEL_QEMU})

# The host's GNU ld knows only x86; lld links for every target.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=lld)
