# Installs the built program into a scratch prefix and checks that a desktop finds it there:
# the program, a valid menu entry and the icon that entry names.
#   cmake -DBUILD_DIR=<build tree> -DPREFIX=<scratch prefix> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${installed})")
endif()

set(program "${PREFIX}/bin/rekenen")
set(entry "${PREFIX}/share/applications/rekenen.desktop")
set(icon "${PREFIX}/share/icons/hicolor/scalable/apps/rekenen.svg")
foreach(path "${program}" "${entry}" "${icon}")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
if(IS_DIRECTORY "${program}")
    message(FATAL_ERROR "the program is not a file: ${program}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0 OR report MATCHES "error")
    message(FATAL_ERROR "the menu entry is not valid:\n${report}")
endif()

file(STRINGS "${entry}" icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=rekenen")
    message(FATAL_ERROR "the menu entry names another icon: ${icon_line}")
endif()
file(READ "${icon}" svg LIMIT 400)
if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "the icon is not an SVG picture")
endif()
