# Every folder's sources are found by glob, so that adding a file needs no edit here.
function(lum_glob_sources out dir)
  file(GLOB _srcs CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# One test executable per tests/<folder>/tst_*.cpp file, each a Qt Test program.
#   lum_add_tests(FOLDER LIBS lib... [LABELS l...])
function(lum_add_tests folder)
  cmake_parse_arguments(A "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
  foreach(t ${_tests})
    get_filename_component(name ${t} NAME_WE)
    set(target ${folder}_${name})
    add_executable(${target} ${t})
    target_link_libraries(${target} PRIVATE lumtestsupport ${A_LIBS} Qt6::Test)
    add_dependencies(${target} sample_library)
    add_test(NAME ${folder}/${name} COMMAND ${target})
    set_tests_properties(${folder}/${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8"
      TIMEOUT 600)
    if(A_LABELS)
      set_tests_properties(${folder}/${name} PROPERTIES LABELS "${A_LABELS}")
    endif()
  endforeach()
endfunction()

# Installs PROGRAM's desktop entry, made from TEMPLATE when the prefix is known, at install time.
# The template names the program as @LUM_BIN@ and the library folder as @LUM_LIBRARY@.
function(lum_install_desktop_entry program template)
  string(TOLOWER ${program} name)
  install(CODE "
    set(LUM_BIN \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    set(LUM_LIBRARY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lumora\")
    configure_file(\"${template}\" \"${CMAKE_CURRENT_BINARY_DIR}/${name}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
      FILES \"${CMAKE_CURRENT_BINARY_DIR}/${name}.desktop\")
  ")
endfunction()
