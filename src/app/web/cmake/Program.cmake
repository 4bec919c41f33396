# The browser's program: pupcare.js, pupcare.wasm and pupcare.data (the generated resources, packed)
# in PUPCARE_WEB_OUT. Emscripten writes the .js, never its own .html page: the page is ours
# (src/app/web/make_app.py adds it).
set(PUPCARE_WEB_OUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Folder of the page's files")
set(PUPCARE_WEB_RES ${CMAKE_SOURCE_DIR}/build/default/res CACHE PATH "The generated resources to pack")

file(GLOB WEB_MAIN_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(pupcare ${WEB_MAIN_SOURCES})
target_link_libraries(pupcare PRIVATE pupcare_game pupcare_platform pupcare_engine_sdl pupcare_engine)
set_target_properties(pupcare PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PUPCARE_WEB_OUT})
file(GLOB WEB_JS_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.js
     ${CMAKE_SOURCE_DIR}/src/engine/web/*.js ${CMAKE_SOURCE_DIR}/src/app/web/*.js)
foreach(js ${WEB_JS_LIBRARIES})
  target_link_options(pupcare PRIVATE "SHELL:--js-library ${js}")
endforeach()
set_property(TARGET pupcare APPEND PROPERTY LINK_DEPENDS ${WEB_JS_LIBRARIES})
target_link_options(pupcare PRIVATE
  -O2
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # SDL's browser code calls emscripten helpers that its own SDL build would have asked for (in a file:
  # their names start with $, which no shell quoting carries through CMake and Ninja).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl-library-funcs.json
  -lidbfs.js
  -lGL
  "SHELL:--preload-file ${PUPCARE_WEB_RES}@/res"
  "SHELL:--exclude-file *.list")

# The version the native layer reports (no installed folder in the browser).
set(PUPCARE_RES_FROM_BIN "")
configure_file(${CMAKE_SOURCE_DIR}/packaging/BuildInfo.h.in include/BuildInfo.h @ONLY)
target_include_directories(pupcare_platform PUBLIC ${CMAKE_BINARY_DIR}/include)
