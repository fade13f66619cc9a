# inlet_layer(<target> <STATIC|SHARED|OBJECT> FOLDERS <folder>... [USES <layer>...]
#             [LIBRARIES <library>...] [EXCLUDE <file>...])
#
# Makes one layer from folders of src/. A layer's include path holds links to its own folders and
# nothing else, so a file can include only the layers that its own layer USES.
function(inlet_layer target type)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "FOLDERS;USES;LIBRARIES;EXCLUDE")
  set(include_root ${PROJECT_BINARY_DIR}/layers/${target})

  set(sources)
  foreach(folder IN LISTS layer_FOLDERS)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_ITEM sources ${layer_EXCLUDE})

  add_library(${target} ${type} ${sources})
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
  if(NOT type STREQUAL SHARED)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  endif()
endfunction()
