# `common` is what any of our code may include; `system_libraries` is for the platform layer alone.

find_package(PkgConfig REQUIRED)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer pangocairo libcurl sqlite3 libcrypto zlib libzstd re2 expat)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE PkgConfig::fmt)

add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::system)
