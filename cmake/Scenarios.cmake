# Scenario tests: every tests/scenario/*.sh (but the shared lib.sh) is one ctest test, labelled
# "scenario", that runs the real game headless against a real backend (see tests/scenario/lib.sh).
find_program(SQLITE3_PROGRAM sqlite3)
find_program(JQ_PROGRAM jq)
if(NOT SQLITE3_PROGRAM OR NOT JQ_PROGRAM)
  message(WARNING "sqlite3 or jq is missing: the scenario tests are not registered (make deps installs them)")
  return()
endif()

file(GLOB scenario_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenario/*.sh)
list(FILTER scenario_scripts EXCLUDE REGEX "/lib\\.sh$")
foreach(script ${scenario_scripts})
  get_filename_component(stem ${script} NAME_WE)
  add_test(NAME scenario.${stem} COMMAND bash ${script})
  set_tests_properties(scenario.${stem} PROPERTIES
    LABELS scenario
    TIMEOUT 600
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    ENVIRONMENT "RINGFORT_BIN=$<TARGET_FILE:ringfort>;RINGFORT_SERVER_BIN=$<TARGET_FILE:ringfort-server>;RINGFORT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endforeach()
