# The browser build's libraries: the ones scripts/build-web-deps.sh compiled from Debian's sources into
# PUPCARE_WEB_DEPS, under the target names the desktop build gets from pkg-config and find_package, so
# the engine, platform and game targets read the same in both builds.
set(PUPCARE_WEB_DEPS "" CACHE PATH "Folder of the browser's libraries (scripts/build-web-deps.sh prints it)")
if(NOT EXISTS "${PUPCARE_WEB_DEPS}/done")
  message(FATAL_ERROR "PUPCARE_WEB_DEPS (${PUPCARE_WEB_DEPS}) holds no finished build of scripts/build-web-deps.sh")
endif()
set(WEB_LIB ${PUPCARE_WEB_DEPS}/lib)

# The code catches in several places; without this, a throw aborts.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(pupcare_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
endfunction()

pupcare_web_library(PkgConfig::SDL2 INCLUDES ${PUPCARE_WEB_DEPS}/include/SDL2
  LIBS ${WEB_LIB}/libSDL2_ttf.a ${WEB_LIB}/libfreetype.a ${WEB_LIB}/libSDL2_mixer.a ${WEB_LIB}/libSDL2_image.a
       ${WEB_LIB}/libSDL2.a)
pupcare_web_library(PkgConfig::TINYXML2 INCLUDES ${PUPCARE_WEB_DEPS}/include LIBS ${WEB_LIB}/libtinyxml2.a)
pupcare_web_library(SQLite::SQLite3 INCLUDES ${PUPCARE_WEB_DEPS}/include LIBS ${WEB_LIB}/libsqlite3.a)
# Header-only: Debian's own headers, seen through a folder that holds nothing else of /usr/include.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/nlohmann-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/nlohmann-include/nlohmann SYMBOLIC)
pupcare_web_library(nlohmann_json::nlohmann_json INCLUDES ${CMAKE_BINARY_DIR}/nlohmann-include)
# One thread in the browser.
pupcare_web_library(Threads::Threads)
