# Run by `cmake --install`: what an install writes only where nothing of it is there yet, since
# an install never replaces what the teachers and the administrator have made their own.
#   LUM_LIBRARY         the library folder, as installed (without DESTDIR)
#   LUM_LIBRARY_SCRIPT  build-library.sh
#   LUM_LIBRARY_STAGE   a folder of the build tree to build the sample library in
#   LUM_SETTING_DIR     the setting's folder (without DESTDIR), LUM_SETTING the shipped setting
# Every file written goes into the install manifest, which names them without DESTDIR.

# Gives PATH (with DESTDIR) the group of FOLDER, and group write where FOLDER has it: a folder that
# the administrator gave the teachers' group before the install gives them what the install writes
# there too. A group that this user may not give is warned of once, and the install goes on.
function(lum_share_with path folder)
  execute_process(COMMAND stat -c "%g %A" "${folder}" "${path}" OUTPUT_VARIABLE stats
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "^([0-9]+) .....(.)[^\n]*\n([0-9]+) " stats "${stats}")
  set(group "${CMAKE_MATCH_1}")
  set(group_writes "${CMAKE_MATCH_2}")
  if(NOT group EQUAL CMAKE_MATCH_3)
    execute_process(COMMAND chgrp "${group}" "${path}" RESULT_VARIABLE failed ERROR_VARIABLE why
      ERROR_STRIP_TRAILING_WHITESPACE)
    if(failed)
      get_property(warned GLOBAL PROPERTY lum_group_warned)
      if(NOT warned)
        message(WARNING "What the install writes into the library keeps the installing user's group, "
          "not its folder's (${why}); give it to the teachers' group as the README says.")
        set_property(GLOBAL PROPERTY lum_group_warned TRUE)
      endif()
      return()
    endif()
  endif()
  if(group_writes STREQUAL "w")
    execute_process(COMMAND chmod g+w "${path}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()

# Installs SOURCE as FILE (without DESTDIR), as file(INSTALL) would, but under a temporary name
# beside it that is renamed into place once whole: a stopped install leaves no file cut off under
# its own name, where the next install would take it for one that is there.
function(lum_install_whole source file)
  get_filename_component(folder "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME)
  set(new "$ENV{DESTDIR}${folder}/.${name}.new")
  message(STATUS "Installing: $ENV{DESTDIR}${file}")
  file(REMOVE "${new}")
  file(INSTALL DESTINATION "${folder}" TYPE FILE MESSAGE_NEVER RENAME ".${name}.new" FILES "${source}")
  lum_share_with("${new}" "$ENV{DESTDIR}${folder}")
  file(RENAME "${new}" "$ENV{DESTDIR}${file}")
  list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES "${folder}/.${name}.new")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${file}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# The library: where the folder holds a tavlo.mdb, nothing in it is touched, a link to a disk not
# mounted now included. Otherwise the sample is built for the installed folder and copied in
# without replacing any file that is there (the recordings of a database moved elsewhere, say), the
# database last, so that a stopped install leaves no database that misses its recordings.
set(dest "$ENV{DESTDIR}${LUM_LIBRARY}")
set(db "${dest}/tavlo.mdb")
if(EXISTS "${db}" OR IS_SYMLINK "${db}")
  message(STATUS "Kept the library that is there, with the teachers' work: ${dest}")
  execute_process(COMMAND test -r "${db}" RESULT_VARIABLE unreadable)
  if(NOT EXISTS "${db}")
    file(READ_SYMLINK "${db}" target)
    message(WARNING "${db} is a link to ${target}, which is not there now: Lumora cannot open it "
      "until it is. It is kept as it is.")
  elseif(NOT unreadable) # one that this user may not read (on a network disk, say) goes unchecked
    set(head "")
    if(NOT IS_DIRECTORY "${db}")
      file(READ "${db}" head LIMIT 16 HEX)
    endif()
    if(NOT head STREQUAL "53514c69746520666f726d6174203300") # "SQLite format 3\0"
      message(WARNING "${db} is no SQLite database: Lumora cannot open it. It is kept as it is; "
        "move it away and install again for the sample library.")
    endif()
  endif()
else()
  file(REMOVE_RECURSE "${LUM_LIBRARY_STAGE}")
  execute_process(COMMAND "${LUM_LIBRARY_SCRIPT}" "${LUM_LIBRARY_STAGE}" "${LUM_LIBRARY}"
    COMMAND_ERROR_IS_FATAL ANY)
  # Sorted, so that a folder comes before what it holds.
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${LUM_LIBRARY_STAGE}" "${LUM_LIBRARY_STAGE}/*")
  list(REMOVE_ITEM entries tavlo.mdb)
  foreach(entry IN LISTS entries)
    if(EXISTS "${dest}/${entry}" OR IS_SYMLINK "${dest}/${entry}")
      continue()
    elseif(IS_DIRECTORY "${LUM_LIBRARY_STAGE}/${entry}")
      file(MAKE_DIRECTORY "${dest}/${entry}")
      get_filename_component(parent "${dest}/${entry}" DIRECTORY)
      lum_share_with("${dest}/${entry}" "${parent}")
    else()
      lum_install_whole("${LUM_LIBRARY_STAGE}/${entry}" "${LUM_LIBRARY}/${entry}")
    endif()
  endforeach()
  lum_install_whole("${LUM_LIBRARY_STAGE}/tavlo.mdb" "${LUM_LIBRARY}/tavlo.mdb")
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
