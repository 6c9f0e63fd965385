# The operator console's page, script and styles (server/console/assets) are compiled into the
# server: a generated source holds their bytes, remade whenever one of them changes.
set(console_asset_dir ${CMAKE_SOURCE_DIR}/server/console/assets)
set(console_assets console.html console.css console.js signin.html)
set(console_asset_paths "")
foreach(asset ${console_assets})
  list(APPEND console_asset_paths ${console_asset_dir}/${asset})
endforeach()
list(JOIN console_assets "," console_asset_names)
set(console_files_source ${CMAKE_BINARY_DIR}/generated/ConsoleFiles.cpp)
add_custom_command(
  OUTPUT ${console_files_source}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${console_files_source} -DSOURCE_DIR=${console_asset_dir}
          -DFILES=${console_asset_names} -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
  DEPENDS ${console_asset_paths} ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
  COMMENT "Embedding the operator console's files"
  VERBATIM)
target_sources(ringfort_server PRIVATE ${console_files_source})
