# The operator console in a real headless Chromium (tests/server/console/browser). Without
# chromium it fails under CI and reports itself skipped (exit 77) on a developer's machine.
add_test(NAME ConsoleBrowser.EveryViewSignedInAndNothingWithoutTheToken
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/server/console/browser/console_in_chromium.sh)
set_tests_properties(ConsoleBrowser.EveryViewSignedInAndNothingWithoutTheToken PROPERTIES
  TIMEOUT 300
  SKIP_RETURN_CODE 77
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  ENVIRONMENT "RINGFORT_SERVER_BIN=$<TARGET_FILE:ringfort-server>")
