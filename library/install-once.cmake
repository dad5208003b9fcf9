# Run by `cmake --install`: what an install writes only where nothing of it is there yet, since
# an install never replaces what the teachers and the administrator have made their own.
#   LUM_LIBRARY         the library folder, as installed (without DESTDIR)
#   LUM_LIBRARY_SCRIPT  build-library.sh
#   LUM_LIBRARY_STAGE   a folder of the build tree to build the sample library in
#   LUM_SETTING_DIR     the setting's folder (without DESTDIR), LUM_SETTING the shipped setting
# Every file written goes into the install manifest, which names them without DESTDIR.

# The library: where the folder holds a tavlo.mdb, nothing in it is touched. Otherwise the sample
# is built for the installed folder and copied in without replacing any file that is there (the
# recordings of a database moved elsewhere, say), the database last, so that a stopped install
# leaves no database that misses its recordings.
set(dest "$ENV{DESTDIR}${LUM_LIBRARY}")
if(EXISTS "${dest}/tavlo.mdb")
  message(STATUS "Kept the library that is there, with the teachers' work: ${dest}")
else()
  file(REMOVE_RECURSE "${LUM_LIBRARY_STAGE}")
  execute_process(COMMAND "${LUM_LIBRARY_SCRIPT}" "${LUM_LIBRARY_STAGE}" "${LUM_LIBRARY}"
    COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE files RELATIVE "${LUM_LIBRARY_STAGE}" "${LUM_LIBRARY_STAGE}/*")
  list(REMOVE_ITEM files tavlo.mdb)
  foreach(file IN LISTS files)
    if(NOT EXISTS "${dest}/${file}")
      get_filename_component(folder "${LUM_LIBRARY}/${file}" DIRECTORY)
      file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${LUM_LIBRARY_STAGE}/${file}")
    endif()
  endforeach()
  message(STATUS "Installing: ${dest}/tavlo.mdb")
  file(COPY_FILE "${LUM_LIBRARY_STAGE}/tavlo.mdb" "${dest}/.tavlo.mdb.new")
  file(CHMOD "${dest}/.tavlo.mdb.new" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(RENAME "${dest}/.tavlo.mdb.new" "${dest}/tavlo.mdb")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${LUM_LIBRARY}/tavlo.mdb")
  file(REMOVE_RECURSE "${LUM_LIBRARY_STAGE}")
endif()

# The setting with the data-source password, readable by root alone, unless one is there.
set(setting "$ENV{DESTDIR}${LUM_SETTING_DIR}/Lumora.conf")
if(EXISTS "${setting}")
  message(STATUS "Kept the setting that is there: ${setting}")
else()
  file(INSTALL DESTINATION "${LUM_SETTING_DIR}" TYPE FILE PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
    FILES "${LUM_SETTING}")
endif()
