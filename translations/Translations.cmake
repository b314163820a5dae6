# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: each translations/kro_LANG.ts holds every user-visible text of
# src/ with its translation. The update_translations target brings them up to date with the
# sources; the build compiles them into the program's resources under :/translations, where
# Translations looks for the user's language.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(KRO_TRANSLATIONS ${CMAKE_CURRENT_LIST_DIR}/kro_de.ts)
file(GLOB_RECURSE KRO_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
# Without source locations the .ts changes only where a text does, not with every edit above it.
set(KRO_LUPDATE_OPTIONS -locations none -no-obsolete)

qt_add_translations(kro_app
    TS_FILES ${KRO_TRANSLATIONS}
    SOURCES ${KRO_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src
    LUPDATE_OPTIONS ${KRO_LUPDATE_OPTIONS}
    RESOURCE_PREFIX /translations
    OUTPUT_TARGETS KRO_TRANSLATION_TARGETS)

# The sources and include folder as lupdate reads them from a list, for the check that the
# translations are current.
list(JOIN KRO_TRANSLATED_SOURCES "\n" sources)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/translations/sources.lst
     CONTENT "-I${CMAKE_SOURCE_DIR}/src\n${sources}\n")
