# cmake -DPAGE_DIR=DIR -DWORKER_TEMPLATE=web/sw.js -P web/PageFiles.cmake
#
# Lists every file of the browser build's folder with its size in bytes and its SHA-256, and
# writes two files beside them (they are left out of the list, which they hold):
#   files.json  {"build": "<id>", "files": {"index.wasm": {"size": N, "sha256": "<hex>"}, ...}}
#               read by the page's loader (web/loader.js), which checks each download with it;
#   sw.js       the service worker (WORKER_TEMPLATE) with the same list and build id in it, so
#               that any change to any file makes a new worker with a new cache.
# The build id is the SHA-256 of the list itself (names, sizes and digests), cut to 16 digits.
# Either file is rewritten only when its text changes.
if(NOT PAGE_DIR OR NOT WORKER_TEMPLATE)
  message(FATAL_ERROR "usage: cmake -DPAGE_DIR=DIR -DWORKER_TEMPLATE=FILE -P PageFiles.cmake")
endif()

file(GLOB_RECURSE names RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*")
list(REMOVE_ITEM names files.json sw.js)
list(SORT names)

set(entries "")
set(listing "")
foreach(name ${names})
  file(SIZE "${PAGE_DIR}/${name}" size)
  file(SHA256 "${PAGE_DIR}/${name}" digest)
  if(entries)
    string(APPEND entries ",\n")
  endif()
  string(APPEND entries "    \"${name}\": {\"size\": ${size}, \"sha256\": \"${digest}\"}")
  string(APPEND listing "${name} ${size} ${digest}\n")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING "${build}" 0 16 build)

set(manifest "{\n  \"build\": \"${build}\",\n  \"files\": {\n${entries}\n  }\n}\n")

function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

write_if_changed("${PAGE_DIR}/files.json" "${manifest}")
file(READ "${WORKER_TEMPLATE}" worker)
string(REPLACE "/* @PAGE_FILES@ */ { build: '', files: {} }" "${manifest}" worker "${worker}")
if(NOT worker MATCHES "\"build\"")
  message(FATAL_ERROR "the service worker template has no list placeholder")
endif()
write_if_changed("${PAGE_DIR}/sw.js" "${worker}")
list(LENGTH names count)
message(STATUS "The page: ${count} files, build ${build}")
