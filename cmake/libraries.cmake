# What only the platform floor may use. Compile flags are left out on purpose: they would differ from those of the
# precompiled header.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PACKAGES REQUIRED sdl2 SDL2_image glesv2 bullet openal freetype2 yaml-cpp pugixml)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(name DetourCrowd DetourTileCache Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND RECAST_LIBRARIES ${${name}_LIBRARY})
endforeach()

add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${PACKAGES_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(platform_libraries INTERFACE ${PACKAGES_LINK_LIBRARIES} ${RECAST_LIBRARIES} Threads::Threads)
