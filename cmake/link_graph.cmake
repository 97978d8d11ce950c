# The project's targets and what each links, for the build's checks; the
# layer check's probe project (cmake/layer_probes) includes it too.

# vyx_project_targets(<result> <folder>): the targets of the folder and of
# every folder below it.
function(vyx_project_targets result folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    vyx_project_targets(below ${child})
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# vyx_named_links(<result> <target>): what the target names for its link
# and its users' link (LINK_LIBRARIES, INTERFACE_LINK_LIBRARIES).
function(vyx_named_links result target)
  set(links)
  foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(named ${target} ${property})
    if(named)
      list(APPEND links ${named})
    endif()
  endforeach()
  set(${result} ${links} PARENT_SCOPE)
endfunction()

# vyx_write_link_graph(<file>)
# Writes every target of the project, one a line, fields parted by tabs: its
# name, its folder (from the project's, "." for the project's own), whether
# it is a program's diagnostic twin ("diagnostic", else "-"), and what it
# names for its link and its users' link, as CMake holds them after every
# folder named them, however (target_link_libraries, a helper's LIBS, a
# variable). An ALIAS one of them names is a line of its own, in its
# target's folder, naming that target. Written once every folder is read, so
# a link written in a folder read after the call (the benchmarks') is in it.
function(vyx_write_link_graph file)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
                             CALL vyx_write_link_graph_now [[${file}]])")
endfunction()

# vyx_target_folder(<result> <target>): the target's folder from the project's.
function(vyx_target_folder result target)
  get_target_property(directory ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${directory})
  if(folder STREQUAL "")
    set(folder .)
  endif()
  set(${result} ${folder} PARENT_SCOPE)
endfunction()

function(vyx_write_link_graph_now file)
  vyx_project_targets(targets ${PROJECT_SOURCE_DIR})
  set(content "")
  set(aliases)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    vyx_target_folder(folder ${target})
    set(kind -)
    get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(DEFINED VYX_DIAGNOSTIC_DIR AND output STREQUAL VYX_DIAGNOSTIC_DIR)
      set(kind diagnostic)
    endif()
    vyx_named_links(links ${target})
    list(JOIN links " " links)
    string(APPEND content "${target}\t${folder}\t${kind}\t${links}\n")
    # The names in what it links, inside generator expressions too.
    string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" names "${links}")
    foreach(name IN LISTS names)
      if(TARGET ${name} AND NOT name IN_LIST aliases)
        get_target_property(aliased ${name} ALIASED_TARGET)
        if(aliased)
          get_target_property(imported ${aliased} IMPORTED)
          if(NOT imported)
            list(APPEND aliases ${name})
            vyx_target_folder(aliased_folder ${aliased})
            string(APPEND content "${name}\t${aliased_folder}\t-\t${aliased}\n")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  file(WRITE ${file} "${content}")
endfunction()
