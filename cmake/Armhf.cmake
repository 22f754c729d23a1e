# The toolchain for 32-bit ARM. scripts/check-arm fills the folder of libraries that it names.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

cmake_path(SET armhf_root NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../build/armhf/root)
set(armhf_libraries ${armhf_root}/usr/lib/arm-linux-gnueabihf)
set(CMAKE_SYSROOT ${armhf_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${armhf_root})
set(ENV{PKG_CONFIG_LIBDIR} ${armhf_libraries}/pkgconfig:${armhf_root}/usr/share/pkgconfig)

# Large-file offsets, or a directory on a 64-bit host cannot be listed. The libraries' own needs are met at run time.
set(CMAKE_CXX_FLAGS_INIT "-D_FILE_OFFSET_BITS=64")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${armhf_libraries} -Wl,--allow-shlib-undefined")
