# What a desktop installation needs beside the programs and their data: the
# applications menu entry, the kinds of file, the icon, the manual pages and
# the AppStream record. The sources are in packaging/; what is made from them
# (PNG icons, manual pages, the AppStream record) is built into
# build/share/, and everything is installed under share/ of the prefix.
# scripts/package.sh turns an installation into a Debian package.
set(TAVORIX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(TAVORIX_SHARE_BUILD_DIR ${CMAKE_BINARY_DIR}/share)
set(TAVORIX_APP_ID org.tavorix.Tavorix)
set(TAVORIX_HOMEPAGE "https://tavorix.example.org" CACHE STRING
  "The project's web address, where the AppStream record finds the screenshots (captures/)")

# The release described: the first entry of packaging/changelog, whose
# version the package script checks against the project's.
file(STRINGS ${TAVORIX_PACKAGING_DIR}/changelog changelog_lines ENCODING UTF-8)
set(TAVORIX_RELEASE_DATE "")
foreach(changelog_line ${changelog_lines})
  if(changelog_line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${month}" digits)
    if(digits EQUAL 1)
      set(month "0${month}")
    endif()
    set(day ${CMAKE_MATCH_1})
    string(LENGTH "${day}" digits)
    if(digits EQUAL 1)
      set(day "0${day}")
    endif()
    set(TAVORIX_RELEASE_DATE "${CMAKE_MATCH_3}-${month}-${day}")
    break()
  endif()
endforeach()
if(NOT TAVORIX_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: no dated entry")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVORIX_PACKAGING_DIR}/changelog)

configure_file(${TAVORIX_PACKAGING_DIR}/${TAVORIX_APP_ID}.metainfo.xml.in
  ${TAVORIX_SHARE_BUILD_DIR}/metainfo/${TAVORIX_APP_ID}.metainfo.xml @ONLY)

set(desktop_outputs)

# The icon in the sizes of the hicolor theme, drawn from the SVG.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size 16 22 24 32 48 64 128 256)
    set(folder ${TAVORIX_SHARE_BUILD_DIR}/icons/hicolor/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/tavorix.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/tavorix.png ${TAVORIX_PACKAGING_DIR}/tavorix.svg
      DEPENDS ${TAVORIX_PACKAGING_DIR}/tavorix.svg
      COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
    list(APPEND desktop_outputs ${folder}/tavorix.png)
  endforeach()
else()
  message(WARNING "rsvg-convert not found (package librsvg2-bin): no PNG icons")
endif()

# The manual pages, from the command-line tool's own help. The sanitizer
# builds are never installed and leave them out.
if(NOT TAVORIX_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(man_folder ${TAVORIX_SHARE_BUILD_DIR}/man/man1)
  add_custom_command(OUTPUT ${man_folder}/tavorix.1 ${man_folder}/tavorix-cli.1
    COMMAND ${Python3_EXECUTABLE} ${TAVORIX_PACKAGING_DIR}/make_manuals.py $<TARGET_FILE:tavorix-cli>
      ${TAVORIX_PACKAGING_DIR}/tavorix-mime.xml ${TAVORIX_PACKAGING_DIR}/${TAVORIX_APP_ID}.desktop
      ${PROJECT_VERSION} ${TAVORIX_RELEASE_DATE} ${man_folder}
    DEPENDS tavorix-cli ${TAVORIX_PACKAGING_DIR}/make_manuals.py ${TAVORIX_PACKAGING_DIR}/tavorix-mime.xml
      ${TAVORIX_PACKAGING_DIR}/${TAVORIX_APP_ID}.desktop
    COMMENT "Writing the manual pages from tavorix-cli's help" VERBATIM)
  list(APPEND desktop_outputs ${man_folder}/tavorix.1 ${man_folder}/tavorix-cli.1)
  install(FILES ${man_folder}/tavorix.1 ${man_folder}/tavorix-cli.1 DESTINATION share/man/man1)
endif()

add_custom_target(tavorix_desktop_files ALL DEPENDS ${desktop_outputs})

install(FILES ${TAVORIX_PACKAGING_DIR}/${TAVORIX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${TAVORIX_PACKAGING_DIR}/tavorix-mime.xml DESTINATION share/mime/packages RENAME tavorix.xml)
install(FILES ${TAVORIX_PACKAGING_DIR}/tavorix.svg DESTINATION share/icons/hicolor/scalable/apps)
if(RSVG_CONVERT)
  install(DIRECTORY ${TAVORIX_SHARE_BUILD_DIR}/icons/ DESTINATION share/icons)
endif()
install(FILES ${TAVORIX_SHARE_BUILD_DIR}/metainfo/${TAVORIX_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Symbols bound at start and a read-only relocation table, as Debian builds
# programs.
foreach(program tavorix tavorix-cli)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE LINKER:-z,relro,-z,now)
  endif()
endforeach()
