# The several-instances test (label "multi"): three ringfort-server processes on one PostgreSQL
# database behind HAProxy, loaded by server-load through the proxy. Without PostgreSQL
# (RINGFORT_TEST_PG) or HAProxy it reports itself skipped.
add_test(NAME multi.three_instances COMMAND bash ${CMAKE_SOURCE_DIR}/tests/multi/three_instances.sh)
set_tests_properties(multi.three_instances PROPERTIES
  LABELS multi
  TIMEOUT 600
  SKIP_RETURN_CODE 77
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  ENVIRONMENT "RINGFORT_SERVER_BIN=$<TARGET_FILE:ringfort-server>;RINGFORT_LOAD_BIN=$<TARGET_FILE:server-load>;RINGFORT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
