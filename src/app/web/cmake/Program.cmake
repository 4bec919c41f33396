# The browser's program: pupcare.js and pupcare.wasm in PUPCARE_WEB_PROGRAM. Emscripten writes the .js,
# never its own .html page nor a data package: src/app/web/make_app.py makes the page's folder from
# the program, the generated resources (in packs the page fetches itself) and the page's own files.
set(PUPCARE_WEB_PROGRAM ${CMAKE_BINARY_DIR}/program CACHE PATH "Folder of the compiled program")

file(GLOB WEB_MAIN_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(pupcare ${WEB_MAIN_SOURCES})
target_link_libraries(pupcare PRIVATE pupcare_game pupcare_platform pupcare_engine_sdl pupcare_engine)
set_target_properties(pupcare PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PUPCARE_WEB_PROGRAM})
file(GLOB WEB_JS_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.js
     ${CMAKE_SOURCE_DIR}/src/engine/web/*.js ${CMAKE_SOURCE_DIR}/src/app/web/*.js)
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
  # SDL's drawing uses WebGL 1's core alone: enabling every extension the browser offers, as emscripten
  # would, costs a round trip to the GPU process each, 30 to 40 ms of the start-up here.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  # The page writes the resources into the file system itself.
  -sFORCE_FILESYSTEM=1)
# After emscripten's own libraries (-lGL): a function of ours of the same name takes the place of theirs.
foreach(js ${WEB_JS_LIBRARIES})
  target_link_options(pupcare PRIVATE "SHELL:--js-library ${js}")
endforeach()

# The version the native layer reports (no installed folder in the browser).
set(PUPCARE_RES_FROM_BIN "")
configure_file(${CMAKE_SOURCE_DIR}/packaging/BuildInfo.h.in include/BuildInfo.h @ONLY)
target_include_directories(pupcare_platform PUBLIC ${CMAKE_BINARY_DIR}/include)
