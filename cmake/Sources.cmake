# vorlin_add_sources(<target> <root> <folder>)
#
# Adds every .cpp under <root>/<folder> to the target; <root> must be on its include path. With VORLIN_UNITY the files
# of one sub-folder are compiled together, which makes a clean build about four times as fast. File-local names must
# therefore be distinct within a sub-folder.
function(vorlin_add_sources target root folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.cpp)
  if(NOT VORLIN_UNITY)
    list(TRANSFORM sources PREPEND ${root}/)
    target_sources(${target} PRIVATE ${sources})
    return()
  endif()

  set(units "")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH directory)
    string(REPLACE "/" "_" unit ${directory})
    list(APPEND units ${unit})
    string(APPEND includes_${unit} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    set(path ${CMAKE_CURRENT_BINARY_DIR}/units/${unit}.cpp)
    file(CONFIGURE OUTPUT ${path} CONTENT "${includes_${unit}}" @ONLY)
    target_sources(${target} PRIVATE ${path})
  endforeach()
  # To the compiler an included .cpp is a header, where it would object to members of file-local types.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# vorlin_add_objects_target(<name>)
#
# A target that compiles the object files of every program and library defined so far, and links nothing. Without
# VORLIN_UNITY each source file is an object of its own, so building it shows that every file includes what it uses.
function(vorlin_add_objects_target name)
  set(objects "")
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${children})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
        list(APPEND objects $<TARGET_OBJECTS:${target}>)
      endif()
    endforeach()
  endwhile()
  add_custom_target(${name} DEPENDS ${objects})
endfunction()
