# The third-party libraries. tools/packages.txt lists the Debian packages that supply them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(ENGINE REQUIRED
    sdl2 SDL2_image x11 glesv2 freetype2 fontconfig bullet openal sqlite3 pugixml liblzma libzip)
# The web library is opened by the first post, not linked: most runs make none, and it would slow every start.
pkg_check_modules(WEB REQUIRED libcurl)

# Only include folders and libraries are taken: further compiler flags would invalidate the precompiled header.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${ENGINE_INCLUDE_DIRS} ${WEB_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${ENGINE_LINK_LIBRARIES} ${CMAKE_DL_LIBS})
