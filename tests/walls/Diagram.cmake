# wardrobe_read_diagram(FILE OUT): the arrows of a Graphviz file written as docs/modules.dot is
# (one "from -> to;" a line, "[style = dashed]" for a PRIVATE link), as "from>to>PUBLIC" or
# "from>to>PRIVATE".
function(wardrobe_read_diagram file out)
  file(STRINGS ${file} lines REGEX "^[ \t]*[A-Za-z0-9_]+[ \t]*->")
  set(edges "")
  # A line's ";" splits it in two list items here: the arrow, then nothing.
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*([A-Za-z0-9_]+)[ \t]*->[ \t]*([A-Za-z0-9_]+)")
      continue()
    endif()
    set(edge "${CMAKE_MATCH_1}>${CMAKE_MATCH_2}")
    if(line MATCHES "dashed")
      list(APPEND edges "${edge}>PRIVATE")
    else()
      list(APPEND edges "${edge}>PUBLIC")
    endif()
  endforeach()
  set(${out} ${edges} PARENT_SCOPE)
endfunction()
