# Settings of the browser build (scripts/build-web.sh), read before the libraries.

# The compiler for the browser cannot link the system's libraries, and its sysroot
# must not see the system's include directory as a whole. The two libraries the
# engine needs work from headers alone, so they are offered through a directory
# that holds links to just their headers.
set(VELMORA_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${VELMORA_HOST_HEADERS})
foreach(library nlohmann fmt)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "The headers of ${library} are missing: install the Debian packages in scripts/debian-packages.txt")
  endif()
  file(CREATE_LINK /usr/include/${library} ${VELMORA_HOST_HEADERS}/${library} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${VELMORA_HOST_HEADERS})

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${VELMORA_HOST_HEADERS})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# Content errors are found by catching the JSON reader's exceptions, which the
# browser build leaves uncatchable unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Debian's compiler for the browser has coroutines only in their experimental
# form, which it warns about on every use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
