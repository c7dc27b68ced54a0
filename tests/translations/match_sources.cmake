# Runs lupdate with the build's options on a copy of each .ts file and fails, naming each text, when
# the copy changes: a text of the sources that the .ts lacks, or one of the .ts that no source has.
#   cmake -DLUPDATE=... -DOPTIONS=... -DTS_FILES=... -DSOURCES=list-file -DWORK=dir -P match_sources.cmake
set(failures "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK}/${name})
    file(MAKE_DIRECTORY ${WORK})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${copy}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ ${ts} before)
    file(READ ${copy} after)
    if(before STREQUAL after)
        continue()
    endif()
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\">" added "${after}")
    foreach(message IN LISTS added)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${message}")
        string(APPEND failures "  ${name} has no translation of \"${text}\"\n")
    endforeach()
    if(NOT added)
        string(APPEND failures "  ${name} holds texts that no source has any more\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "The translations do not match the sources:\n${failures}"
            "Run  cmake --build build --target update_translations  and give each new message its "
            "translation in the .ts file (CONTRIBUTING.md, \"Translations\"); lupdate drops the texts "
            "that are gone.")
endif()
