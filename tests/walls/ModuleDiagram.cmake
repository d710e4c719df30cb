# Holds docs/modules.dot to the links the build gives each library: the same arrows, PUBLIC
# and PRIVATE alike.
#   cmake -DDIAGRAM=docs/modules.dot -DBUILT="from>to>KIND|..." -P ModuleDiagram.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Diagram.cmake)
wardrobe_read_diagram(${DIAGRAM} drawn)
string(REPLACE "|" ";" built "${BUILT}")
set(undrawn ${built})
list(REMOVE_ITEM undrawn ${drawn})
set(unbuilt ${drawn})
list(REMOVE_ITEM unbuilt ${built})
if(undrawn OR unbuilt)
  list(JOIN undrawn "\n  " undrawn)
  list(JOIN unbuilt "\n  " unbuilt)
  message(FATAL_ERROR "${DIAGRAM} and the build's links differ.\n"
                      "Linked but not drawn (from>to>kind):\n  ${undrawn}\n"
                      "Drawn but not linked:\n  ${unbuilt}")
endif()
list(LENGTH built count)
message(STATUS "${count} links, each drawn as it is built")
