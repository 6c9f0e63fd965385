# Targets are made from the folders: a library is every .cpp under its folder,
# so adding a class means adding its two files and nothing else.

# Libraries are static, or shared with RINGFORT_SHARED_LIBS: then the many test programs share
# one copy of the game instead of each carrying its own, and a library that takes a symbol from
# a layer above it fails to link (no undefined symbols are allowed in one).
if(RINGFORT_SHARED_LIBS)
  set(RINGFORT_LIBRARY_KIND SHARED)
else()
  set(RINGFORT_LIBRARY_KIND STATIC)
endif()

function(ringfort_library_options name)
  if(RINGFORT_SHARED_LIBS)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# ringfort_library(name folder deps...): a library of the folder's sources
# (an interface library while the folder has none yet).
function(ringfort_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${name} ${RINGFORT_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    ringfort_library_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# ringfort_program(name folder deps...): an executable of the folder's main.cpp; the folder's
# other sources form the library <name>_app so that tests can link them.
function(ringfort_program name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  string(REPLACE "-" "_" lib ${name}_app)
  if(sources)
    add_library(${lib} ${RINGFORT_LIBRARY_KIND} ${sources})
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC ${ARGN})
    ringfort_library_options(${lib})
  else()
    add_library(${lib} INTERFACE)
    target_link_libraries(${lib} INTERFACE ${ARGN})
  endif()
  if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${name} ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${lib})
  endif()
endfunction()

# ringfort_tests(name folder deps...): one GoogleTest binary for the folder's tests.
function(ringfort_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    # Each program's own player data folder (tests/support), linked as an object so it is kept.
    if(NOT TARGET ringfort_test_support)
      add_library(ringfort_test_support OBJECT ${CMAKE_SOURCE_DIR}/tests/support/PrivateDataFolder.cpp)
    endif()
    add_executable(${name} ${sources} $<TARGET_OBJECTS:ringfort_test_support>)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()

# ringfort_benchmarks(folder deps...): one Google Benchmark program per .cpp in the folder.
function(ringfort_benchmarks folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    add_executable(${stem} ${source})
    target_link_libraries(${stem} PRIVATE ${ARGN} benchmark::benchmark)
  endforeach()
endfunction()
