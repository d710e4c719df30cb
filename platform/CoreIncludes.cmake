# platform/core knows none of the modules built on it: its sources include nothing from
# platform/fx, audio, ui, sdl, services, systems or headless. Those modules include core; a part
# and its system meet through core's Part and FrameSystem (platform/core/Part.h), and whoever
# builds an Engine hands it the systems (platform/systems/StandardSystems.h).
#
# Run at configure time (included from platform/CMakeLists.txt) and at build time whenever a
# core source changes (cmake -DWARDROBE_CORE_DIR=... -P CoreIncludes.cmake).
file(GLOB core_sources ${WARDROBE_CORE_DIR}/*.h ${WARDROBE_CORE_DIR}/*.cpp)
set(upper_modules "fx|audio|ui|sdl|services|systems|headless")
set(offenders "")
foreach(source IN LISTS core_sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]platform/(${upper_modules})/")
  foreach(line IN LISTS lines)
    get_filename_component(name ${source} NAME)
    string(STRIP "${line}" line)
    list(APPEND offenders "  platform/core/${name}: ${line}")
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" listed)
  message(FATAL_ERROR "platform/core includes a module built on it:\n${listed}\n"
                      "Core must not know the systems above it: make the data a part "
                      "(platform/core/Part.h) and register the system from outside core.")
endif()
