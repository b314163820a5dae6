# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is behind the sources: a text of src/ that the .ts lacks, or one
# left unfinished there. Runs lupdate on a copy, so the checked-in file stays as it is.
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DTS=<file.ts> -DWORK=<folder> -P CheckTranslations.cmake

get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} -silent -locations none @${SOURCES} -ts ${copy}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
endif()

file(READ ${copy} text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished "${text}")
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(vanished|obsolete)\"" stale "${text}")
list(LENGTH unfinished unfinished_count)
list(LENGTH stale stale_count)
if(unfinished_count OR stale_count)
    foreach(entry IN LISTS unfinished)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
        message("untranslated: ${source}")
    endforeach()
    foreach(entry IN LISTS stale)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
        message("no longer in the sources: ${source}")
    endforeach()
    message(FATAL_ERROR "${name}: ${unfinished_count} texts untranslated, ${stale_count} no longer "
                        "used; build the update_translations target and translate the new texts")
endif()
